#pragma once

#include "foundation/Prelude.h"

namespace Wenmoor::Reviews {

// Shows the store's own review sheet.
class IInAppReview {
 public:
  virtual ~IInAppReview() = default;
  virtual void ShowInAppReview() = 0;
};

class IInAppReviewConfiguration {
 public:
  virtual ~IInAppReviewConfiguration() = default;
  virtual std::string AppStoreId() const = 0;
  virtual void SetAppStoreId(std::string value) = 0;
};

// An asset: the app's id in the store that reviews by web page.
class InAppReviewConfiguration : public SharedObject, public IInAppReviewConfiguration {
 public:
  static constexpr const char* Address = "InAppReviewConfiguration";

  std::string AppStoreId() const override { return appStoreId; }
  void SetAppStoreId(std::string value) override { appStoreId = std::move(value); }

 private:
  std::string appStoreId;
};

namespace InAppReviewFactory {

// Empty once a flow has ended, for the rest of the run: the caller must then skip the prompt. This platform does not
// read the configuration.
Ref<IInAppReview> Create(Ref<IInAppReviewConfiguration> configuration);

}  // namespace InAppReviewFactory

// Requests the store's review flow, launches it, and then destroys itself for good.
class InAppReviewGoogleController : public Component, public IInAppReview {
 public:
  // Throws when the one controller is of another type.
  template <std::derived_from<InAppReviewGoogleController> T>
  static Ref<T> Instance() {
    if (quit) return nullptr;
    if (!instance) instance = CreateHome(typeid(T))->template Add<T>();
    if (!instance.template Is<T>()) ThrowSecondType();
    return instance.template As<T>();
  }

  void ShowInAppReview() override;

 protected:
  void OnDestroy() override { quit = true; }

 private:
  static Ref<Node> CreateHome(const std::type_info& type);
  [[noreturn]] static void ThrowSecondType();
  void Launch(const std::string& requestError);
  void Finish(const std::string& error);

  static inline Ref<InAppReviewGoogleController> instance;
  static inline bool quit = false;
};

// Opens the store's web page for writing a review. Making one throws on any platform but iOS.
class InAppReviewWebIosController : public SharedObject, public IInAppReview {
 public:
  explicit InAppReviewWebIosController(Ref<IInAppReviewConfiguration> configuration);
  void ShowInAppReview() override;

 private:
  std::string appStoreId;
};

}  // namespace Wenmoor::Reviews

namespace KanvoVesko {
using namespace Wenmoor::Reviews;
}
