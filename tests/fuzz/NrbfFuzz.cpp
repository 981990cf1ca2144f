// Fuzz target for the record-stream reader. Any input must decode to an error
// or to a graph that the writer accepts and that reads back as itself; the
// collection helpers must cope with whatever graph came out. Crashes, leaks
// and out-of-bounds reads are caught by the sanitizers it is built with.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/nrbf/ClassInstance.h"
#include "engine/nrbf/GenericDictionary.h"
#include "engine/nrbf/GenericList.h"
#include "engine/nrbf/Reader.h"
#include "engine/nrbf/Writer.h"
#include "tests/engine/nrbf/SameGraph.h"
#include "tests/fuzz/FuzzDefaults.h"

namespace {

using namespace engine::nrbf;
using nrbf_test::SameGraph;

void Check(bool condition) {
    if (!condition) std::abort();
}


void TryCollections(const Value& v) {
    (void)GenericList::Items(v);
    (void)GenericList::Strings(v);
    (void)GenericDictionary::Pairs(v);
    (void)GenericDictionary::StringToBool(v);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Limits limits;
    // Tighter than the defaults so a run spends its time on structure, not on
    // filling huge arrays.
    limits.maxArrayLength = 1u << 14;
    limits.maxTotalSlots = 1u << 16;
    Result<Value> v = Read(std::span(reinterpret_cast<const std::byte*>(data), size), limits);
    if (!v.ok()) return 0;
    TryCollections(v.value());
    if (const ClassInstance* root = v.value().AsInstance())
        for (const Member& m : root->members) TryCollections(m.value);
    Result<std::vector<std::byte>> bytes = Write(v.value());
    Check(bytes.ok());
    Result<Value> back = Read(bytes.value());
    Check(back.ok());
    Check(SameGraph(v.value(), back.value()));
    return 0;
}
