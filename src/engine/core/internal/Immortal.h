#pragma once

namespace Engine::Internal {

// The one T, made on first use and never destroyed: static objects and stray threads may still reach it at exit.
template <class T>
T& Immortal() {
  static T* const instance = new T;
  return *instance;
}

}  // namespace Engine::Internal
