#pragma once

#include <typeinfo>

#include "foundation/Prelude.h"

// Finds an app-wide service by the type that it was registered under, usually an interface. A provider is a component,
// or a SharedObject, which the container keeps alive.
//
//   ServiceContainer::AddService<IDialogService>(DialogService::Instance());
//   ServiceContainer::GetService<IDialogService>()->ShowError(...);
namespace Wenmoor::Core::ServiceContainer {

// By type handle; the templates below are the checked forms.
void AddService(const std::type_info& type, Ref<Object> provider);
void AddServiceForActiveSceneDuration(const std::type_info& type, Ref<Object> provider);
bool HasService(const std::type_info& type);
Ref<Object> GetService(const std::type_info& type);
void RemoveService(const std::type_info& type);

// Replaces an earlier provider. An empty one is valid.
template <class T>
void AddService(std::type_identity_t<Ref<T>> provider) {
  AddService(typeid(T), provider.template As<Object>());
}

// Until any scene is next unloaded.
template <class T>
void AddServiceForActiveSceneDuration(std::type_identity_t<Ref<T>> provider) {
  AddServiceForActiveSceneDuration(typeid(T), provider.template As<Object>());
}

// For whoever registers a service on first use: asking is no mistake, and logs nothing.
template <class T>
bool HasService() {
  return HasService(typeid(T));
}

// Empty, with a warning, when nothing is registered.
template <class T>
Ref<T> GetService() {
  return GetService(typeid(T)).template As<T>();
}

template <class T>
void RemoveService() {
  RemoveService(typeid(T));
}

}  // namespace Wenmoor::Core::ServiceContainer
