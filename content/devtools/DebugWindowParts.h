#pragma once

#include "content/ui/UiKit.h"
#include "devtools/window/Views.h"

// The debug window is built from the kit's parts, made smaller: it is for grown-ups, and has much to show.
namespace Content::DeveloperTools {

inline constexpr float LineHeight = 56, SmallGap = 12, CornerRadius = 14;
inline constexpr Ui::TextStyle Plain = Ui::Body.Sized(28), Strong = Ui::Heading.Sized(28);

// Shows its text as it is, angle brackets too.
Ui::Widget<UiText> PlainLabel(Ui::Parent parent, std::string name, Ui::Words words = {}, Ui::TextStyle style = Plain);
// As wide as its words; its label is its first UiText.
Ui::Widget<UiButton> SmallButton(Ui::Parent parent, std::string name, Ui::Words words);

std::shared_ptr<DebugWindow::FactoryAsset> MakeConsoleViewFactory();
std::shared_ptr<DebugWindow::FactoryAsset> MakeMemberViewFactory();
void RegisterDebugWindow();

}  // namespace Content::DeveloperTools
