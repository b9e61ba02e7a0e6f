#pragma once


#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CZovraneDoc;

/// The editor's state at one moment, as the edit history keeps it: a copy
/// of every document member of ZDocFields::kEdited.
///
/// A snapshot taken after another shares with it every member that has not
/// changed, so a history of snapshots holds each version of a table once:
/// a step that places a flag copies the flag marks and the victory
/// locations, not the map.
class ZDocSnapshot {
public:
    /// An empty snapshot: it holds no document state, and restoring it
    /// changes nothing in the document.
    ZDocSnapshot() = default;

    /// The document's edited members now; members equal to those of
    /// previous are shared with it rather than copied.
    static ZDocSnapshot Take(const CZovraneDoc& doc, const ZDocSnapshot* previous = nullptr);

    /// Writes the held members back into doc. The members kept out of the
    /// snapshot keep the values doc has.
    void Restore(CZovraneDoc& doc) const;

    /// True for a snapshot that holds no document state.
    bool Empty() const { return m_copies.empty(); }

    /// The same document state.
    bool operator==(const ZDocSnapshot& other) const;

    /// Calls visit with the address and the size of the copy of each held
    /// member; a copy shared by several snapshots has the same address in
    /// each, so the memory of a history is the sum over distinct addresses.
    void ForEachCopy(const std::function<void(const void* copy, std::size_t bytes)>& visit) const;

    /// The held copy of a text member of ZDocFields::kEdited, or nullptr for
    /// an empty snapshot or a member it does not hold.
    const std::string* HeldText(std::string CZovraneDoc::*member) const;
    /// Holds text for that member instead, unshared; nothing for an empty
    /// snapshot or a member it does not hold.
    void HoldText(std::string CZovraneDoc::*member, const std::string& text);

private:
    /// One copy per member of ZDocFields::kEdited, in its order.
    std::vector<std::shared_ptr<const void>> m_copies;
};
