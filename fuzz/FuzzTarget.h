#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>
#include <vector>

namespace fuzz {

/// One entry point that takes bytes from outside. It returns normally for every input,
/// however hostile; a crash, a sanitizer report or a broken check is a finding.
using EntryPoint = void (*)(std::string_view input);

struct Target {
    const char* name;  ///< Also the folder of its seeds and regression cases.
    EntryPoint run;
};

/// Every target linked into this program, in no particular order.
const std::vector<Target>& targets();

/// Adds a target to targets(); FUZZ_TARGET does this before main.
bool registerTarget(const char* name, EntryPoint run);

/// Aborts with the message when the condition is false: libFuzzer keeps the input and the
/// replay test fails on it.
void check(bool condition, const char* what);

/// For a parser that refuses by throwing: the refusal carries its documented message, which
/// begins with `documented`. Any other exception is a fault that the parser let through.
void checkRefusal(const std::exception& refusal, std::string_view documented);

}  // namespace fuzz

/// Defines a target: FUZZ_TARGET(xml) { ... use `input` ... }
#define FUZZ_TARGET(name)                                                                                    \
    static void fuzz_##name(std::string_view input);                                                         \
    [[maybe_unused]] static const bool fuzz_registered_##name = ::fuzz::registerTarget(#name, &fuzz_##name); \
    static void fuzz_##name(std::string_view input)
