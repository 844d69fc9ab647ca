#pragma once

namespace Content {

// The console's template and the services' configuration assets.
void RegisterServiceAssets();

}  // namespace Content
