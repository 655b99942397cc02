// Every input a fuzz target once failed on, kept under
// tests/fuzz/regressions/<target>/, read again by the same function: none
// may crash, trip a sanitizer or break a promise now.
#include "tests/fuzz/Targets.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

namespace fs = std::filesystem;

TEST(FuzzRegressions, EveryKeptFindingIsReadSafely) {
    const fs::path dir = fs::path(VANTOR_FUZZ_DATA) / "regressions";
    int read = 0;
    for (const auto& target : fs::directory_iterator(dir)) {
        if (!target.is_directory()) continue;
        auto fn = vantor::fuzz::byName(target.path().filename().string());
        ASSERT_NE(fn, nullptr) << "no fuzz target named " << target.path().filename();
        for (const auto& f : fs::directory_iterator(target.path())) {
            SCOPED_TRACE(f.path().string());
            std::ifstream in(f.path(), std::ios::binary);
            std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
            fn(bytes.data(), bytes.size());
            ++read;
        }
    }
    RecordProperty("cases", read);
}

} // namespace
