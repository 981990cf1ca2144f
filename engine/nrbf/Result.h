#pragma once

#include <optional>
#include <string>
#include <utility>

namespace engine::nrbf {

// A value or the reason there is none. Reading and writing report failures
// this way and never throw into the caller.
template <class T>
class Result {
public:
    // A success holding `value`.
    static Result Ok(T value) {
        Result r;
        r.value_.emplace(std::move(value));
        return r;
    }
    // A failure for the reason `error`.
    static Result Fail(std::string error) {
        Result r;
        r.error_ = std::move(error);
        return r;
    }

    // Whether there is a value.
    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    // The value; only valid when ok().
    const T& value() const& { return *value_; }
    T& value() & { return *value_; }
    T&& value() && { return std::move(*value_); }
    // Why it failed, with the stream offset where one applies; empty when ok().
    const std::string& error() const { return error_; }

private:
    std::optional<T> value_;
    std::string error_;
};

}  // namespace engine::nrbf
