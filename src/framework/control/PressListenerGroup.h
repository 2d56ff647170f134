#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

// A key-press listener. It is compared by identity, so the caller keeps the pointer it registered in order to
// unregister it. Returning true swallows the key.
using KeyPressListener = std::shared_ptr<const std::function<bool()>>;

template <typename F> KeyPressListener makeKeyPressListener(F fn) {
    if constexpr (std::is_void_v<std::invoke_result_t<F&>>) {
        return std::make_shared<const std::function<bool()>>([fn]() mutable {
            fn();
            return false;
        });
    } else {
        return std::make_shared<const std::function<bool()>>(std::move(fn));
    }
}

// The listeners of one key and one kind of press, called in the order added until one swallows the key.
class PressListenerGroup {
public:
    void add(const KeyPressListener& listener);
    void remove(const KeyPressListener& listener);
    bool call() const;
    std::size_t size() const { return _listeners.size(); }

private:
    std::vector<KeyPressListener> _listeners;
};
