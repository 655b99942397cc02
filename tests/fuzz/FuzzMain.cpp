// One libFuzzer target; VANTOR_FUZZ_TARGET names which (see Targets.hpp).
#include "tests/fuzz/Targets.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vantor::fuzz::VANTOR_FUZZ_TARGET(data, size);
    return 0;
}
