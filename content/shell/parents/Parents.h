#pragma once

// The screens for grown-ups.
namespace Content::Parents {

// SCN_ParentCenter, with the playpacks' description panels.
void Register();
void RegisterVideoView();

}  // namespace Content::Parents
