// assetgen: draws and synthesizes the placeholder asset pack from the asset list.
//
//   assetgen --list assets/recipes --out DIR [--jobs N] [--force]

#include "Pack.hpp"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void usage(FILE* to) {
    std::fprintf(to, "usage: assetgen --list FILE|DIR --out DIR [--jobs N] [--force]\n"
                     "  --list FILE  the asset list: path<TAB>kind<TAB>params per line;\n"
                     "               a folder reads every *.tsv in it as one list\n"
                     "  --out DIR    where the pack goes (DIR/<path> for every line)\n"
                     "  --jobs N     worker threads (default: one per core)\n"
                     "  --force      rebuild files that are already up to date\n"
                     "  --version    print the generator version\n");
}

} // namespace

// Exits with 2 when the command line is wrong, 1 when the pack could not be made and 0 otherwise.
// --version and --help return on the spot, so options after them are not looked at. Errors go to
// stderr.
int main(int argc, char** argv) {
    assetgen::PackOptions opt;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the argument after the current option and moves i onto it, so the loop's own ++i
        // then steps past the value. It captures i by reference for that, and must be called once
        // per option. With nothing left it ends the program.
        const auto value = [&]() -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "assetgen: %s needs a value\n", arg.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        if (arg == "--list") {
            opt.list = value();
        } else if (arg == "--out") {
            opt.out = value();
        } else if (arg == "--jobs") {
            const char* v = value();
            unsigned n = 0;
            auto [p, ec] = std::from_chars(v, v + std::strlen(v), n);
            // from_chars stops at the first character that is no digit, so p has to reach the
            // terminator: "4" gives 4, while "4x" stops at the x and is refused. "-1" fails to
            // parse, since n is unsigned.
            if (ec != std::errc() || *p != '\0' || n == 0) {
                std::fprintf(stderr, "assetgen: --jobs wants a positive number, not '%s'\n", v);
                return 2;
            }
            opt.jobs = n;
        } else if (arg == "--force") {
            opt.force = true;
        } else if (arg == "--version") {
            std::printf("%s\n", assetgen::kVersion);
            return 0;
        } else if (arg == "--help" || arg == "-h") {
            usage(stdout);
            return 0;
        } else {
            std::fprintf(stderr, "assetgen: unknown option '%s'\n", arg.c_str());
            usage(stderr);
            return 2;
        }
    }
    if (opt.list.empty() || opt.out.empty()) {
        usage(stderr);
        return 2;
    }
    std::error_code ec;
    // The link gives the running binary's full path even when it was started through PATH. Where
    // it can't be read, argv[0] stands in.
    opt.tool = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) opt.tool = argv[0];

    auto stats = assetgen::generatePack(opt);
    if (!stats) {
        std::fprintf(stderr, "assetgen: %s\n", stats.error().c_str());
        return 1;
    }
    std::printf("assetgen: %zu files in %s (%zu written, %zu up to date) in %.1f s\n", stats->total,
                opt.out.string().c_str(), stats->written, stats->upToDate, stats->seconds);
    return 0;
}
