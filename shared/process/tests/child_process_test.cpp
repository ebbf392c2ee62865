// A child whose input and output are each more than a socket buffer holds,
// one that ends early or cannot start at all, and how each ended.
#include "process/child_process.h"

#include <gtest/gtest.h>

#include <string>
#include <system_error>
#include <vector>

namespace optics::process {
namespace {

const std::string kMiB(1 << 20, 'x');

struct ExchangeCase {
  const char* name;
  std::vector<std::string> argv;
  std::string input;
  std::size_t output_size;
  int exit_code;
};

void PrintTo(const ExchangeCase& row, std::ostream* os) { *os << row.name; }

// Exchange writes and reads at once: a child that writes a MiB before it
// reads, or echoes a MiB, would leave a write-then-read stuck with both
// buffers full.
const std::vector<ExchangeCase> kRuns = {
    {"EchoesAMiB", {"cat"}, kMiB, kMiB.size(), 0},
    {"WritesAMiBBeforeItReads", {"sh", "-c", "head -c 1048576 /dev/zero; cat"}, kMiB, 2 * kMiB.size(), 0},
    {"EndsWithoutReadingItsMiB", {"sh", "-c", "exit 3"}, kMiB, 0, 3},
    {"GetsNoInput", {"sh", "-c", "cat; exit 4"}, "", 0, 4},
};

class Exchanges : public ::testing::TestWithParam<ExchangeCase> {};

TEST_P(Exchanges, GiveAllTheOutputAndTheExitCode) {
  const ExchangeCase& row = GetParam();
  ChildProcess child(row.argv);
  EXPECT_EQ(child.Exchange(row.input).size(), row.output_size);
  const int status = child.Wait();
  EXPECT_TRUE(ExitedWith(status, row.exit_code)) << status;
}

INSTANTIATE_TEST_SUITE_P(ChildProcess, Exchanges, ::testing::ValuesIn(kRuns),
                         [](const ::testing::TestParamInfo<ExchangeCase>& row) { return std::string(row.param.name); });

// Also in the aarch64 build under qemu-user, where posix_spawnp would start
// it as a child that exits with 127.
TEST(ChildProcess, ThatCannotStartThrowsNamingIt) {
  try {
    ChildProcess child({"/nonexistent/program"});
    ADD_FAILURE() << "started";
  } catch (const std::system_error& e) {
    EXPECT_STREQ(e.what(), "cannot start /nonexistent/program: No such file or directory");
  }
}

// Without a signal's disposition changed: SIGPIPE would end this test.
TEST(ChildProcess, ThatHasGoneRefusesWhatIsSent) {
  ChildProcess child({"true"});
  EXPECT_TRUE(ExitedWith(child.Wait(), 0));
  EXPECT_FALSE(child.Send(kMiB));
}

}  // namespace
}  // namespace optics::process
