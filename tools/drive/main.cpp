/*
 * Runs a script from standard input against the game and tells the outcome by its exit code.
 */
#include <iostream>

#include "tools/drive/Script.h"

int main(int argc, char** argv) try {
  const auto options = App::ParseOptions(App::Program::Driver, argc, argv);
  if (!options) return EXIT_SUCCESS;
  Drive::Driver driver(*options);
  const bool allOk = Drive::RunScript(driver, std::cin, std::cout);
  driver.Shutdown();
  // Errors are counted after Shutdown, so those logged while closing can count too.
  return allOk && driver.ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  fmt::print(stderr, "vesko-drive: {}\n", error.what());
  return EXIT_FAILURE;
}
