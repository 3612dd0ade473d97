#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/scene/Scene.h"

namespace oakhallow {

void runFrames(int count);
void runSeconds(float realSeconds);

/// Every line that this test has logged so far.
const std::vector<std::string>& loggedLines();
void forgetLoggedLines();
/// How many of them hold `text`.
int timesLogged(const std::string& text);
/// An "[exception]" line fails a test, unless the test has asked for it here.
void expectExceptions(int count);

/// An empty folder of this test's own, removed when the test ends.
std::string scratchFolder(const std::string& name = "data");
/// Where a file of tests/fixtures lies.
std::string fixturePath(const std::string& name);

}  // namespace oakhallow
