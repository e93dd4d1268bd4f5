#pragma once

// Response tables: each window class maps messages and command numbers to its
// own member functions in one table. A window class derives from
// Responds<Itself, Base> and provides
//
//     static const ResponseTable<Itself>& responseTable();
//
// Whatever the table does not answer goes on to the base class.

#include "window/Message.h"

#include <optional>
#include <vector>

namespace pathwise::window {

template <class W> struct Response {
    bool isCommand = false;
    MessageId id = 0;
    void (W::*command)() = nullptr;
    MessageResult (W::*message)(const Message&) = nullptr;
};

template <class W> Response<W> onCommand(int id, void (W::*handler)()) {
    return Response<W>{true, static_cast<MessageId>(id), handler, nullptr};
}

template <class W>
Response<W> onMessage(MessageId msg, MessageResult (W::*handler)(const Message&)) {
    return Response<W>{false, msg, nullptr, handler};
}

template <class W> class ResponseTable {
public:
    ResponseTable(std::initializer_list<Response<W>> entries) : entries_(entries) {}

    const Response<W>* command(int id) const { return find(true, static_cast<MessageId>(id)); }
    const Response<W>* message(MessageId msg) const { return find(false, msg); }

private:
    const Response<W>* find(bool isCommand, MessageId id) const {
        for (const auto& entry : entries_)
            if (entry.isCommand == isCommand && entry.id == id)
                return &entry;
        return nullptr;
    }
    std::vector<Response<W>> entries_;
};

// Mixes a class's response table into the window's dispatch.
template <class W, class Base> class Responds : public Base {
public:
    using Base::Base;

    bool dispatchCommand(int id) override {
        if (const auto* entry = W::responseTable().command(id)) {
            (static_cast<W*>(this)->*(entry->command))();
            return true;
        }
        return Base::dispatchCommand(id);
    }

    std::optional<MessageResult> dispatchMessage(const Message& m) override {
        if (const auto* entry = W::responseTable().message(m.msg))
            return (static_cast<W*>(this)->*(entry->message))(m);
        return Base::dispatchMessage(m);
    }
};

} // namespace pathwise::window
