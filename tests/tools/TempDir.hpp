/*
 * Gives a test a scratch directory named after its suite, name and process id, so that test
 * processes running side by side do not share one.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

/// A fresh directory per test, removed afterwards.
class TempDir {
  public:
    TempDir() {
        // Null outside a running test, so build a TempDir only inside one.
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("assetgen_") + info->test_suite_name() + "_" + info->name() +
                           "_" + std::to_string(getpid());
        for (auto& c : name)
            if (c == '/') c = '_';
        m_path = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~TempDir() {
        // With an error code, a failed removal is ignored instead of throwing from the destructor.
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::string& p) const { return m_path / p; }

  private:
    std::filesystem::path m_path;
};
