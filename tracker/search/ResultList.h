#pragma once

// The topics the results window lists: the hits of a search, a topic group,
// the viewer's history, a print range or topics added one by one. One list
// for the program (TrackerState::Results); fill paths fill it before they
// show the window, and closing the window empties it.

#include "project/TopicTable.h"

#include <array>
#include <cstdint>
#include <string>

namespace pathwise::tracker {

struct ResultEntry {
    static constexpr std::size_t CommentCapacity = 29;

    TopicNumber Topic = 0;
    std::int16_t Level = 0;       // the topic's level when it was added
    std::int16_t Occurrences = 0; // hits of the search (1 for any other entry)
    std::string Comment;          // up to 29 characters, typed in CrossRefMode
};

struct ResultList {
    static constexpr int Capacity = 200;

    std::array<ResultEntry, Capacity> Entries{};
    std::int16_t Count = 0;
    std::int16_t SelectedResult = 0;

    bool Full() const { return Count >= Capacity; }
    // The index of the entry of `topic`, or -1.
    int Find(TopicNumber topic) const;
    // Whether SelectedResult names an entry (a delete may leave it past the end).
    bool HasSelected() const { return SelectedResult >= 0 && SelectedResult < Count; }
    const ResultEntry& Selected() const {
        return Entries[static_cast<std::size_t>(SelectedResult)];
    }

    void Clear() { Count = 0; }
    // Adds `topic` of `table` as a new entry: one occurrence, no comment.
    // False when the list is full.
    bool Add(const TopicTable& table, TopicNumber topic);
    // A hit of a search: one more occurrence of a listed topic, else a new
    // entry. False when the topic is new and the list is full.
    bool AddHit(const TopicTable& table, TopicNumber topic);
    // Removes entry `index`; the entries after it move up whole.
    void Remove(int index);
};

} // namespace pathwise::tracker
