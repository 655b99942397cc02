// Pictures decoded ahead on worker threads: each once, side by side, off
// the thread that asks, with what a front end makes of them made there too.
#include "engine/assets/PictureAhead.hpp"

#include <gtest/gtest.h>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <set>
#include <thread>

using namespace vantor;
namespace fs = std::filesystem;

namespace {

struct Folder {
    fs::path dir = fs::temp_directory_path() / ("vantor-ahead-" + std::to_string(::getpid()));
    Folder() { fs::create_directories(dir); }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // A w × h picture of one grey level.
    fs::path png(const std::string& name, int w, int h, std::uint8_t grey) const {
        std::vector<std::uint8_t> px(std::size_t(w) * h * 4, grey);
        const fs::path p = dir / name;
        stbi_write_png(p.c_str(), w, h, 4, px.data(), w * 4);
        return p;
    }
};

// What the test's front end makes of a picture: its size and first texel,
// and the thread that made it.
struct Made {
    int w, h;
    std::uint8_t first;
    std::thread::id thread;
};

PictureAhead::Prepare prepare(std::atomic<int>& count) {
    return [&count](Image&& img) -> std::shared_ptr<const void> {
        ++count;
        return std::make_shared<const Made>(Made{img.width, img.height,
                                                 img.rgba.empty() ? std::uint8_t(0) : img.rgba[0],
                                                 std::this_thread::get_id()});
    };
}

TEST(PictureAhead, EachPictureIsMadeOnceOffTheAskingThread) {
    Folder f;
    std::atomic<int> count{0};
    PictureAhead ahead(prepare(count), 3);
    ASSERT_EQ(ahead.threads(), 3);
    for (int i = 0; i < 12; ++i) {
        const auto file = f.png("p" + std::to_string(i) + ".png", 40 + i, 30, std::uint8_t(i * 10));
        ahead.request("p" + std::to_string(i), file);
        ahead.request("p" + std::to_string(i), file); // asked twice: made once
    }
    // The workers run behind the asking thread: given the time, they make
    // every one of them.
    for (int i = 0; i < 12; ++i)
        for (int k = 0; k < 30000 && !ahead.done("p" + std::to_string(i)); ++k)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::set<std::thread::id> threads;
    for (int i = 0; i < 12; ++i) {
        auto r = ahead.take("p" + std::to_string(i), true);
        ASSERT_TRUE(r && *r) << i;
        const auto& m = *std::static_pointer_cast<const Made>(*r);
        EXPECT_EQ(m.w, 40 + i);
        EXPECT_EQ(m.first, std::uint8_t(i * 10));
        threads.insert(m.thread);
    }
    EXPECT_EQ(count.load(), 12);
    EXPECT_EQ(ahead.outstanding(), 0u);
    EXPECT_EQ(threads.count(std::this_thread::get_id()), 0u) << "none on the asking thread";
    EXPECT_GE(threads.size(), 1u);
}

TEST(PictureAhead, WhatCannotBeReadGivesNullAndWhatWasNotAskedGivesNone) {
    Folder f;
    std::atomic<int> count{0};
    PictureAhead ahead(prepare(count), 2);
    std::ofstream(f.dir / "garbage.png") << "not a picture";
    ahead.request("missing", f.dir / "missing.png");
    ahead.request("garbage", f.dir / "garbage.png");
    for (const char* key : {"missing", "garbage"}) {
        auto r = ahead.take(key, true);
        ASSERT_TRUE(r.has_value()) << key;
        EXPECT_EQ(*r, nullptr) << key;
    }
    EXPECT_FALSE(ahead.take("never", true).has_value());
    EXPECT_EQ(count.load(), 0);
}

TEST(PictureAhead, WithoutWaitingAPictureComesWhenItIsDoneAndACancelledOneNever) {
    Folder f;
    std::atomic<int> count{0};
    PictureAhead ahead(prepare(count), 1);
    const auto big = f.png("big.png", 1024, 1024, 7);
    ahead.request("big", big);
    // Asked again and again without waiting, as frames do, until it is there.
    std::optional<std::shared_ptr<const void>> r;
    for (int i = 0; i < 2000 && !r; ++i) {
        r = ahead.take("big", false);
        if (!r) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(r && *r);
    ahead.request("gone", big);
    ahead.cancel("gone");
    EXPECT_FALSE(ahead.requested("gone"));
    EXPECT_FALSE(ahead.take("gone", true).has_value());
}

} // namespace
