#include "input/services/HardwareButtonService.h"

#include "engine/input/Input.h"

namespace Wenmoor::Inputs {
namespace {

std::string Describe(Ref<IHardwareButtonListener> listener) {
  if (!listener) return "null";
  const IHardwareButtonListener& object = *listener;
  const Ref<Node> node = NodeOf(listener);
  return node ? fmt::format("{} ({})", node->Name(), FullTypeName(typeid(object))) : FullTypeName(typeid(object));
}

}  // namespace

void HardwareButtonService::OnTick() {
  if (!listeners.empty() && listeners.back() && Input::WasBackPressed()) listeners.back()->BackButton();
}

void HardwareButtonService::PopListener(Ref<IHardwareButtonListener> listener) {
  if (listeners.empty()) throw Error("HardwareButtonService::PopListener - No listeners reside in the stack.");
  const Ref<IHardwareButtonListener> top = listeners.back();
  listeners.pop_back();
  if (top == listener) return;

  std::string stackView;
  for (auto remaining : listeners) stackView.insert(0, Describe(remaining) + "-");
  throw Error(
      fmt::format("HardwareButtonService::PopListener - The top listener ('{0}') is not the same parameter object "
                  "('{1}'), Stack view: {2}",
                  Describe(top), Describe(listener), stackView));
}

}  // namespace Wenmoor::Inputs
