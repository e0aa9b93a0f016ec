#pragma once

#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "support/TestHost.h"

namespace Kovra {

/// A test that fails on any logged error which it doesn't take.
class LoggedTest : public testing::Test {
protected:
    ~LoggedTest() override { EXPECT_THAT(TakeErrors(), testing::IsEmpty()); }

    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors() {
        std::vector<std::string> errors = Logged.Errors();
        errors.erase(errors.begin(),
                     errors.begin() + std::exchange(_takenCount, std::ssize(errors)));
        return errors;
    }

    Log::Capture Logged;

private:
    std::ptrdiff_t _takenCount = 0;
};

/// A test on a bare engine.
class EngineTest : public LoggedTest, public TestHost {};

/// Matches a callable that throws an exception whose text holds `text`.
inline auto ThrowsWith(const std::string& text) {
    return testing::ThrowsMessage<std::exception>(testing::HasSubstr(text));
}

}  // namespace Kovra
