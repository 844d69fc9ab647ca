#pragma once

#include "foundation/Prelude.h"

namespace Wenmoor {

// What a gate answers.
namespace AgeGateResults {

inline constexpr const char* Success = "success";
inline constexpr const char* Close = "close";
inline constexpr const char* Fail = "fail";

}  // namespace AgeGateResults

using OnAgeGateClosed = Callback<std::string>;

// The words and colours of the gate.
struct GateProperties {
  std::string TitleText, InstructionText, FinePrintText, SupportedFontMedium, SupportedFontBold;
  Color TextColor, FinePrintColor, DashColor, GradientTopColor, GradientBottomColor, BorderColor;
  bool RemoveInnerBorder = false;
};

// Asks for a grown-up's year of birth before anything that is meant for parents.
class IAgeGateService {
 public:
  virtual ~IAgeGateService() = default;

  virtual const GateProperties& Properties() const = 0;
  virtual void SetProperties(GateProperties value) = 0;
  // Reports exactly one of the AgeGateResults. False, changing nothing, while another gate is waiting for its answer.
  virtual bool ShowAgeGate(OnAgeGateClosed onGateClosed) = 0;
  // Closes a waiting gate with "close".
  virtual void BackButton() = 0;
};

}  // namespace Wenmoor
