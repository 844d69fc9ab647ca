#include "services/mobile/MobileServicesSingleton.h"

namespace Wenmoor::MobileServices {
namespace {

constexpr const char* BaseName = "MobileServicesSingleton";

}  // namespace

void MobileServicesSingletonBase::OnCreate() {
  if (persistent) GetNode()->MakePersistent();
  OnSingletonCreate();
}

void MobileServicesSingletonBase::WarnOfQuitting(const std::type_info& type) {
  Log::Warning("[{0}<{1}>] Instance will not be returned because the application is quitting.", BaseName,
               TypeName(type));
}

Ref<Node> MobileServicesSingletonBase::CreateHome(const std::type_info& type) {
  Log::Info(
      "[{0}<{1}>] An instance is needed in the scene and no existing instances were found, so a new instance will be "
      "created.",
      BaseName, TypeName(type));
  return Node::Create(fmt::format("({0}){1}", BaseName, FullTypeName(type)));
}

void MobileServicesSingletonBase::DestroyAllButFirst(const std::type_info& type,
                                                     const std::vector<Ref<Component>>& found) {
  Log::Warning(
      "[{0}<{1}>] There should never be more than one {0} of type {1} in the scene, but {2} were found. The first "
      "instance found will be used, and all others will be destroyed.",
      BaseName, TypeName(type), found.size());
  std::for_each(found.begin() + 1, found.end(), Destroy);
}

}  // namespace Wenmoor::MobileServices
