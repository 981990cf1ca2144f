#pragma once

#include <string_view>

namespace game {

// The ledger of calls by name. Game code reaches a type that is not built
// yet only through the constants below, and ByNameCalls accepts nothing
// else. Such a call does nothing until a type of that name is registered.
// When a type is built, delete its entry here: the compiler then lists
// every caller, and each becomes a typed call (include the header, call
// it). A test fails while a registered type still has an entry.
//
// By name stays only where authored data names a method (event lists,
// animation events, timeline signals); those never come through here.

// A type named in the ledger, by the name it will register under.
class PendingType {
public:
    constexpr std::string_view name() const { return name_; }

private:
    friend struct PendingCalls;
    constexpr explicit PendingType(std::string_view name) : name_(name) {}
    std::string_view name_;
};

// A method or a field of a ledger type.
class PendingMember {
public:
    constexpr PendingType type() const { return type_; }
    constexpr std::string_view name() const { return name_; }

private:
    friend struct PendingCalls;
    constexpr PendingMember(PendingType type, std::string_view name) : type_(type), name_(name) {}
    PendingType type_;
    std::string_view name_;
};

// Told apart so that a method cannot be read as a field.
class PendingMethod : public PendingMember {
    friend struct PendingCalls;
    using PendingMember::PendingMember;
};
class PendingField : public PendingMember {
    friend struct PendingCalls;
    using PendingMember::PendingMember;
};

struct PendingCalls {
    // Never built: the ledger's own tests use it as their example, so that
    // they need not change each time a real entry is built and deleted.
    struct LedgerExample {
        static constexpr PendingType type{"LedgerExample"};
        static constexpr PendingMethod Open{type, "Open"};
        static constexpr PendingField isOpen{type, "isOpen"};  // bool
        static constexpr PendingField count{type, "count"};    // int
        static constexpr PendingField owner{type, "owner"};    // link
    };
    // Never built either: a second type for the ledger's tests of calls that
    // reach a target of the wrong type.
    struct LedgerSecondExample {
        static constexpr PendingType type{"LedgerSecondExample"};
        static constexpr PendingField isDone{type, "isDone"};  // bool
    };

    // Every type above, for the test that fails once one of them is registered.
    static constexpr PendingType kAll[] = {
        LedgerExample::type,
        LedgerSecondExample::type,
    };
};

}  // namespace game
