#pragma once

#include "engine/assets/Translations.h"
#include "foundation/Prelude.h"

// The terms of Terms.def by name, so that the compiler checks them. There are two families, whose lists differ a
// little; the app reads the second. A translation is fetched at each call, and is empty where no language has one.
//
//   LocalizationKey::UI::ui_yes    LocalizationValue::UI::ui_yes()
//   ScriptTerms::UI::ui_yes        ScriptLocalization::UI::ui_yes()

namespace Wenmoor::Localization::LocalizationValue {
inline std::string GetLocalization(const std::string& key) { return Translations::Get(key); }
}  // namespace Wenmoor::Localization::LocalizationValue

// clang-format off
// TERMS_EACH(make, category, a, b) gives make(category, a, "a") make(category, b, "b").
#define TERMS_SCAN4(...) __VA_ARGS__
#define TERMS_SCAN3(...) TERMS_SCAN4(TERMS_SCAN4(TERMS_SCAN4(TERMS_SCAN4(__VA_ARGS__))))
#define TERMS_SCAN2(...) TERMS_SCAN3(TERMS_SCAN3(TERMS_SCAN3(TERMS_SCAN3(__VA_ARGS__))))
#define TERMS_SCAN(...) TERMS_SCAN2(TERMS_SCAN2(TERMS_SCAN2(__VA_ARGS__)))
#define TERMS_CALL ()
#define TERMS_AGAIN() TERMS_NEXT
#define TERMS_NEXT(make, category, name, ...) \
  make(category, name, #name) __VA_OPT__(TERMS_AGAIN TERMS_CALL(make, category, __VA_ARGS__))
#define TERMS_EACH(make, ...) TERMS_SCAN(TERMS_NEXT(make, __VA_ARGS__))

#define TERMS_ACCESSORS(keys, values, category, name, spelling) \
  namespace keys::category { inline constexpr const char* name = #category "/" spelling; } \
  namespace values::category { \
  inline std::string name() { return Localization::LocalizationValue::GetLocalization(keys::category::name); } \
  }
#define TERMS_IN_TABLE(...) TERMS_ACCESSORS(Localization::LocalizationKey, Localization::LocalizationValue, __VA_ARGS__)
#define TERMS_IN_SCRIPT(...) TERMS_ACCESSORS(ScriptTerms, ScriptLocalization, __VA_ARGS__)

#define TABLE(...) TERMS_EACH(TERMS_IN_TABLE, __VA_ARGS__)
#define SCRIPT(...) TERMS_EACH(TERMS_IN_SCRIPT, __VA_ARGS__)
#define SHARED(...) TABLE(__VA_ARGS__) SCRIPT(__VA_ARGS__)
#define TWIN(category, name, spelling) TABLE(category, name) TERMS_IN_SCRIPT(category, name, spelling)
// clang-format on

namespace Wenmoor {
#include "shell/localisation/Terms.def"
}

#undef TABLE
#undef SCRIPT
#undef SHARED
#undef TWIN
