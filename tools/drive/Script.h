#pragma once

#include <iosfwd>

#include "tools/drive/Driver.h"

namespace Drive {

// Runs the commands of docs/drive.md, one a line, and answers each with a flushed line of JSON. Blank lines and those
// that begin with # get no answer. It goes on after a failure; true when there was none.
bool RunScript(Driver& driver, std::istream& script, std::ostream& answers);

}  // namespace Drive
