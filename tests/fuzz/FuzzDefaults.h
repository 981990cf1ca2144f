#pragma once

// Flags every fuzz target runs with unless its command line says otherwise:
// inputs of at most 64 KB, many times a save record (a few KB), so a run
// spends its time on structure rather than on size.
#include <cstring>
#include <string>
#include <vector>

namespace fuzz_defaults {

inline int AddDefaultFlags(int* argc, char*** argv) {
    static const char* const kDefaults[] = {"-max_len=65536"};
    static std::vector<char*> args;
    args.assign(*argv, *argv + *argc);
    for (const char* flag : kDefaults) {
        const std::string name(flag, std::strchr(flag, '=') + 1);
        bool given = false;
        for (int i = 1; i < *argc; ++i) given = given || std::strncmp((*argv)[i], name.c_str(), name.size()) == 0;
        if (!given) args.push_back(const_cast<char*>(flag));
    }
    args.push_back(nullptr);
    *argc = static_cast<int>(args.size()) - 1;
    *argv = args.data();
    return 0;
}

}  // namespace fuzz_defaults

// libFuzzer calls this before it reads its flags.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) { return fuzz_defaults::AddDefaultFlags(argc, argv); }
