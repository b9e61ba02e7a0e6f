// The edit history's snapshot: it holds every member of the document but
// the few it keeps out, puts them back exactly, and shares what did not
// change with the snapshot before it.
#include "doc/ZDocFields.h"
#include "doc/ZDocSnapshot.h"
#include "doc/ZovraneDoc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

namespace {
// Where a listed member lies in a real document object.
struct Place {
    std::string name;
    std::size_t offset;
    std::size_t size;
    std::size_t align;
};

template <class Fields>
void AddPlaces(const CZovraneDoc& doc, const Fields& fields, std::vector<Place>& places)
{
    std::apply(
        [&](const auto&... field) {
            (places.push_back(Place{field.name,
                                    std::size_t(reinterpret_cast<const char*>(&(doc.*field.member))
                                                - reinterpret_cast<const char*>(&doc)),
                                    sizeof(doc.*field.member), alignof(typename std::decay_t<decltype(field)>::Type)}),
             ...);
        },
        fields);
}

std::size_t AlignUp(std::size_t offset, std::size_t align) { return (offset + align - 1) / align * align; }

// The data members the class declares in its header: every "m_" name
// declared in the class body, comments left out.
std::set<std::string> DeclaredMembers()
{
    std::ifstream in(ZOVRANE_DOC_HEADER);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t begin = text.find("class CZovraneDoc {");
    const std::size_t end = text.find("\n};", begin);
    EXPECT_NE(begin, std::string::npos);
    const std::string body = std::regex_replace(text.substr(begin, end - begin), std::regex("//[^\n]*"), "");
    std::set<std::string> names;
    const std::regex declaration(R"(\b(m_\w+)\s*(\[[^\];]*\]\s*)*(=[^;]*)?[;,])");
    for (auto it = std::sregex_iterator(body.begin(), body.end(), declaration); it != std::sregex_iterator(); ++it)
        names.insert((*it)[1]);
    return names;
}

// Fills the bytes of every trivially copyable member with its own pattern
// and gives every string its own text, so that two documents filled with
// different seeds differ in every member.
template <class Fields>
void Scribble(CZovraneDoc& doc, const Fields& fields, int seed)
{
    int n = seed;
    std::apply(
        [&](const auto&... field) {
            (
                [&] {
                    auto& member = doc.*field.member;
                    using T = std::decay_t<decltype(field)>::Type;
                    if constexpr (std::is_trivially_copyable_v<T>)
                        std::memset(static_cast<void*>(&member), 'A' + n % 26, sizeof(T));
                    else
                        member = std::string(field.name) + " " + std::to_string(n);
                    ++n;
                }(),
                ...);
        },
        fields);
}

template <class Fields>
std::vector<std::string> Differences(const CZovraneDoc& a, const CZovraneDoc& b, const Fields& fields)
{
    std::vector<std::string> names;
    std::apply(
        [&](const auto&... field) {
            (
                [&] {
                    using T = std::decay_t<decltype(field)>::Type;
                    bool same;
                    if constexpr (std::is_trivially_copyable_v<T>)
                        same = std::memcmp(&(a.*field.member), &(b.*field.member), sizeof(T)) == 0;
                    else
                        same = a.*field.member == b.*field.member;
                    if (!same)
                        names.push_back(field.name);
                }(),
                ...);
        },
        fields);
    return names;
}
} // namespace

// A member added to the document and not to the list fails here: by name
// (a member of any size, also one that fits in padding) and by layout (a
// member the name search would miss still shifts the others or the size).
TEST(DocSnapshot, EveryMemberOfTheDocumentIsHeld)
{
    auto doc = std::make_unique<CZovraneDoc>();
    std::vector<Place> places;
    AddPlaces(*doc, ZDocFields::kEdited, places);

    std::set<std::string> listed;
    for (const Place& place : places)
        EXPECT_TRUE(listed.insert(place.name).second) << place.name << " is listed twice";
    for (const std::string& name : DeclaredMembers())
        EXPECT_TRUE(listed.count(name))
            << "CZovraneDoc::" << name << " is not in ZDocFields::kEdited (src/doc/ZDocFields.h): add it";

    std::sort(places.begin(), places.end(), [](const Place& a, const Place& b) { return a.offset < b.offset; });
    std::size_t end = 0;
    for (const Place& place : places) {
        EXPECT_EQ(place.offset, AlignUp(end, place.align))
            << "bytes before CZovraneDoc::" << place.name << " belong to a member the list does not name";
        end = place.offset + place.size;
    }
    EXPECT_EQ(AlignUp(end, alignof(CZovraneDoc)), sizeof(CZovraneDoc))
        << "the document has a member at its end that the list does not name";
}

TEST(DocSnapshot, RestorePutsBackEveryHeldMember)
{
    auto original = std::make_unique<CZovraneDoc>();
    Scribble(*original, ZDocFields::kEdited, 0);
    const ZDocSnapshot snapshot = ZDocSnapshot::Take(*original);

    auto other = std::make_unique<CZovraneDoc>();
    Scribble(*other, ZDocFields::kEdited, 7);
    ASSERT_EQ(Differences(*original, *other, ZDocFields::kEdited).size(),
              std::tuple_size_v<std::remove_const_t<decltype(ZDocFields::kEdited)>>);

    snapshot.Restore(*other);
    EXPECT_EQ(Differences(*original, *other, ZDocFields::kEdited), std::vector<std::string>{});
    EXPECT_TRUE(ZDocSnapshot::Take(*other) == snapshot);

    // An empty snapshot holds nothing to put back.
    ZDocSnapshot().Restore(*other);
    EXPECT_EQ(Differences(*original, *other, ZDocFields::kEdited), std::vector<std::string>{});
}

TEST(DocSnapshot, ASnapshotSharesWhatDidNotChangeSinceThePrevious)
{
    auto doc = std::make_unique<CZovraneDoc>();
    doc->ApplyScenarioDefaults();
    doc->ApplyDeployDefaults();
    const ZDocSnapshot first = ZDocSnapshot::Take(*doc);
    const ZDocSnapshot again = ZDocSnapshot::Take(*doc, &first);
    doc->m_victory[3].name = "Crossroads";
    doc->m_flagCells[40].hasFlag = 1;
    const ZDocSnapshot changed = ZDocSnapshot::Take(*doc, &again);

    const auto copies = [](const ZDocSnapshot& snapshot) {
        std::vector<const void*> addresses;
        snapshot.ForEachCopy([&](const void* copy, std::size_t) { addresses.push_back(copy); });
        return addresses;
    };
    EXPECT_TRUE(again == first);
    EXPECT_EQ(copies(again), copies(first)) << "an unchanged document is shared whole";
    EXPECT_FALSE(changed == again);
    std::size_t copied = 0;
    std::size_t copiedBytes = 0;
    changed.ForEachCopy([&](const void* copy, std::size_t bytes) {
        const std::vector<const void*> before = copies(again);
        if (std::find(before.begin(), before.end(), copy) == before.end()) {
            ++copied;
            copiedBytes += bytes;
        }
    });
    EXPECT_EQ(copied, 2u) << "only the victory locations and the flag cells are copied";
    EXPECT_EQ(copiedBytes, sizeof doc->m_victory + sizeof doc->m_flagCells);

    // The form states belong to the state too.
    ZDocSnapshot withForm = again;
    withForm.m_deployForm.section = 2;
    EXPECT_FALSE(withForm == again);
}
