#pragma once
// The text of the designer-data fault an action raises, for tests that compare messages.
#include <gtest/gtest.h>

#include <string>

#include "engine/data/DataError.h"

namespace TestSupport {

/// What the DataError raised by `load` says; a test failure (and "") when it raises none.
template <typename F>
std::string DataFaultOf(F load) {
  try {
    load();
  } catch (const Engine::DataError& e) {
    return e.what();
  }
  ADD_FAILURE() << "no DataError was raised";
  return {};
}

}  // namespace TestSupport
