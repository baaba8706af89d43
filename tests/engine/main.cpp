// The engine tests' main: every test starts on the program as it stands when just loaded, however
// the tests are run (one process each under ctest, all in one, shuffled or repeated).
#include <gtest/gtest.h>

#include "program_state.h"
#include "texts.h"

namespace {

class FreshProgram : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { RestoreLoadedProgram(); }
};

}  // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshProgram);
    SetFaultReporter([](const std::string& fault) { ADD_FAILURE() << fault; });
    return RUN_ALL_TESTS();
}
