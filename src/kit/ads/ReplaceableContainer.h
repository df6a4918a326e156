/*
 * Lets an object be swapped at run time while its holder stays the same, telling one optional
 * listener about each swap.
 */
#pragma once

#include <utility>

namespace kit {

template <typename T>
class IReplaceableContainer {
public:
    class IListener {
    public:
        virtual ~IListener() = default;
        virtual void OnItemReplaced(const T& oldItem, const T& newItem) = 0;
    };

    virtual ~IReplaceableContainer() = default;
    virtual void ReplaceItem(T item) = 0;
    virtual const T& GetItem() const = 0;
};

// Holds one item; a replacement is stored first, then told to the listener.
template <typename T>
class ReplaceableContainer : public IReplaceableContainer<T> {
public:
    using IListener = typename IReplaceableContainer<T>::IListener;

    // The listener is not owned and may be null. The initial item is not announced to it.
    ReplaceableContainer(T item, IListener* listener) : item_(std::move(item)), listener_(listener) {}

    void ReplaceItem(T item) override {
        // The old item is kept in a local, so both references are valid during the notification
        // and GetItem() already returns the new one.
        T old = std::exchange(item_, std::move(item));
        if (listener_)
            listener_->OnItemReplaced(old, item_);
    }
    const T& GetItem() const override { return item_; }

private:
    T item_;
    IListener* listener_;
};

}  // namespace kit
