/*
 * Copies the document's edited members into separate heap blocks and writes them back on request.
 * ZDocFields::kEdited drives it all: ForEachEdited hands each tuple index to a generic lambda as a
 * compile-time constant, which picks both the member pointer and the type to cast a block back to.
 * Blocks are type-erased and may belong to several snapshots at once, so a change swaps in a new
 * block and never writes into a shared one. An empty snapshot has no blocks, so emptiness is
 * tested before any slot is indexed.
 */
#include "ZDocSnapshot.h"

#include "ZDocFields.h"
#include "ZovraneDoc.h"

#include <cstring>
#include <tuple>
#include <type_traits>
#include <utility>

namespace {
using Edited = std::remove_const_t<decltype(ZDocFields::kEdited)>;
constexpr std::size_t kEditedCount = std::tuple_size_v<Edited>;

template <std::size_t I>
using MemberType = typename std::tuple_element_t<I, Edited>::Type;

// A class around T lets make_shared build one plain object even where T is an array type.
template <class T>
struct Copy {
    T value;
};

// Every member but the strings is trivially copyable: copied and compared
// as its bytes. Bytes that differ while the values agree (padding) only
// cost a copy that could have been shared.
template <class T>
bool SameValue(const T& a, const T& b)
{
    if constexpr (std::is_trivially_copyable_v<T>)
        return std::memcmp(&a, &b, sizeof(T)) == 0;
    else
        return a == b;
}

template <class T>
void Assign(T& to, const T& from)
{
    if constexpr (std::is_trivially_copyable_v<T>)
        std::memcpy(&to, &from, sizeof(T));
    else
        to = from;
}

// Calls visit with std::integral_constant<std::size_t, I> for every index
// of ZDocFields::kEdited.
template <class Visit>
void ForEachEdited(Visit&& visit)
{
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (visit(std::integral_constant<std::size_t, I>{}), ...);
    }(std::make_index_sequence<kEditedCount>{});
}

template <std::size_t I>
const Copy<MemberType<I>>& CopyAt(const std::vector<std::shared_ptr<const void>>& copies)
{
    return *static_cast<const Copy<MemberType<I>>*>(copies[I].get());
}
} // namespace

ZDocSnapshot ZDocSnapshot::Take(const CZovraneDoc& doc, const ZDocSnapshot* previous)
{
    ZDocSnapshot snapshot;
    snapshot.m_copies.resize(kEditedCount);
    const bool share = previous && !previous->Empty();
    ForEachEdited([&](auto index) {
        constexpr std::size_t i = decltype(index)::value;
        using T = MemberType<i>;
        const T& value = doc.*std::get<i>(ZDocFields::kEdited).member;
        // Only the pointer is copied here: when a step changes one member, that one gets a new
        // block and the others stay shared with previous.
        if (share && SameValue(CopyAt<i>(previous->m_copies).value, value)) {
            snapshot.m_copies[i] = previous->m_copies[i];
            return;
        }
        auto copy = std::make_shared<Copy<T>>();
        Assign(copy->value, value);
        snapshot.m_copies[i] = std::move(copy);
    });
    return snapshot;
}

void ZDocSnapshot::Restore(CZovraneDoc& doc) const
{
    if (Empty())
        return;
    ForEachEdited([&](auto index) {
        constexpr std::size_t i = decltype(index)::value;
        Assign(doc.*std::get<i>(ZDocFields::kEdited).member, CopyAt<i>(m_copies).value);
    });
}

bool ZDocSnapshot::operator==(const ZDocSnapshot& other) const
{
    if (Empty() || other.Empty())
        return Empty() && other.Empty();
    bool same = true;
    ForEachEdited([&](auto index) {
        constexpr std::size_t i = decltype(index)::value;
        // A shared block is equal by address, which spares comparing its bytes; after the first
        // difference the remaining tests short-circuit.
        same = same
               && (m_copies[i] == other.m_copies[i]
                   || SameValue(CopyAt<i>(m_copies).value, CopyAt<i>(other.m_copies).value));
    });
    return same;
}

void ZDocSnapshot::ForEachCopy(const std::function<void(const void* copy, std::size_t bytes)>& visit) const
{
    if (Empty())
        return;
    ForEachEdited([&](auto index) {
        constexpr std::size_t i = decltype(index)::value;
        // The size leaves out characters that a string keeps on the heap.
        visit(m_copies[i].get(), sizeof(Copy<MemberType<i>>));
    });
}

const std::string* ZDocSnapshot::HeldText(std::string CZovraneDoc::*member) const
{
    const std::string* held = nullptr;
    if (Empty())
        return held;
    ForEachEdited([&](auto index) {
        constexpr std::size_t i = decltype(index)::value;
        // Members of other types are dropped at compile time, as their member pointers cannot be
        // compared with a std::string one.
        if constexpr (std::is_same_v<MemberType<i>, std::string>) {
            if (std::get<i>(ZDocFields::kEdited).member == member)
                held = &CopyAt<i>(m_copies).value;
        }
    });
    return held;
}

void ZDocSnapshot::HoldText(std::string CZovraneDoc::*member, const std::string& text)
{
    if (Empty())
        return;
    ForEachEdited([&](auto index) {
        constexpr std::size_t i = decltype(index)::value;
        if constexpr (std::is_same_v<MemberType<i>, std::string>) {
            // Replacing the pointer leaves the old text to other snapshots that share it; a
            // pointer got from HeldText dangles once no snapshot holds that block.
            if (std::get<i>(ZDocFields::kEdited).member == member)
                m_copies[i] = std::make_shared<Copy<std::string>>(Copy<std::string>{text});
        }
    });
}
