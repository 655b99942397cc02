// --record onto a disk that fills up: the run says so (not exit 0), and the
// file that is there reads back as a WAV whose header does not claim more
// than it holds.

#include "engine/runner/Runner.hpp"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <csignal>
#include <filesystem>
#include <sstream>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

TEST(Record, AFullDiskIsAnErrorAndWhatWasWrittenReadsBack) {
    const fs::path file =
        fs::temp_directory_path() / ("vantor-record-" + std::to_string(::getpid()) + ".wav");
    fs::remove(file);
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The disk "fills up" after 64 KiB, a third of a second of sound.
        rlimit none{0, 0};
        ::setrlimit(RLIMIT_CORE, &none);
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit small{64 << 10, 64 << 10};
        ::setrlimit(RLIMIT_FSIZE, &small);
        vantor::RunOptions o;
        o.headless = true;
        o.root = "Scene/RunnerStage";
        o.assets = VANTOR_TEST_DATA "/prefabs";
        o.dataDir = fs::temp_directory_path() / "vantor-record-data";
        o.seed = 1;
        o.record = file;
        std::ostringstream out;
        vantor::HeadlessApp app(o, out, {});
        if (!app.boot()) ::_exit(4);
        std::istringstream script("wait 2\n");
        app.runScript(script);
        const auto done = app.finishRecording();
        const bool named = !done && done.error().find(file.string()) != std::string::npos;
        ::_exit(done ? 0 : named ? 3 : 5);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3) << "the failed recording is reported, naming the file";

    SF_INFO info{};
    SNDFILE* sf = sf_open(file.c_str(), SFM_READ, &info);
    ASSERT_NE(sf, nullptr) << sf_strerror(nullptr);
    sf_close(sf);
    EXPECT_LE(std::uintmax_t(info.frames) * 4 + 44, fs::file_size(file))
        << "the header claims no more than the file holds";
    fs::remove(file);
}

} // namespace
