#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::nrbf {

// Names of the runtime's types as record streams spell them. Generic classes
// of the core library carry their arguments library-qualified
// ("System.Collections.Generic.List`1[[System.String, mscorlib, Version=...]]"),
// so matching on such a name must look past the version string: ParseGeneric
// gives the bare parts.
class TypeNames {
public:
    // The core library as the desktop runtime names it; what the writer puts
    // into generic arguments. Readers must not depend on it.
    static constexpr std::string_view kCoreLibrary =
        "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

    // "System.String" -> "System.String, mscorlib, Version=4.0.0.0, ...".
    static std::string CoreQualified(std::string_view typeName);

    // "Base`N[[arg1],[arg2]]" from the base name and library-qualified arguments.
    static std::string Generic(std::string_view base, std::span<const std::string> qualifiedArguments);

    // A generic name split into its base ("System.Collections.Generic.List`1")
    // and its arguments without their libraries ("System.String"); nested
    // generic arguments keep their own brackets.
    struct GenericName {
        std::string base;
        std::vector<std::string> arguments;
    };
    // Nothing when `name` is not a well-formed generic name.
    static std::optional<GenericName> ParseGeneric(std::string_view name);

    // Whether `name` is the generic `base` over exactly these bare arguments,
    // whatever libraries and versions qualify them.
    static bool IsGeneric(std::string_view name, std::string_view base,
                          std::initializer_list<std::string_view> arguments);
};

}  // namespace engine::nrbf
