/*
 * Pins the binary container format byte by byte, then checks what reading tolerates from other
 * writers and what it refuses. The record types declare a `Schema` that fixes class ids, field ids
 * and write order; tests either write them with `SerializeContainer` or build input with
 * `MakeContainer` from a description, a root class id and content. The description travels with
 * the data, so a reader follows the received layout and matches fields by id. `Sample` and
 * `Everything` share class id 1, which lets each read the other's bytes. `ReadError` and
 * `WriteError` turn an expected failure into its message.
 */
#include <map>

#include <gmock/gmock.h>

#include "engine/base/OrderedMap.h"
#include "storage/Serializer.h"
#include "storage/SerializerFacade.h"
#include "support/storage/Hex.h"

namespace veltrix::storage {
namespace {

using test::Hex;
using test::MakeContainer;
using testing::HasSubstr;

// clang-format off
struct Sample {
    int32_t number = 0;
    // Absent and empty look the same in the bytes: a null text is written as length 0, and length
    // 0 reads back as null.
    std::optional<std::string> text;

    static constexpr auto Schema = Record<1>("Sample", Field<1>(&Sample::number), Field<2>(&Sample::text));
};

// Inside a list an item is just its four value bytes, with no marker or length of its own.
struct Item {
    uint32_t value = 0;

    bool operator==(const Item&) const = default;
    static constexpr auto Schema = Record<3>("Item", Field<1>(&Item::value));
};

struct ItemList {
    std::vector<Item> items;

    static constexpr auto Schema = Record<2>("ItemList", ListField<1>(&ItemList::items));
};

struct Derived : Sample {
    bool flag = false;

    // The header carries the second id, 100, while the description and the content marker carry
    // the first, 101. Splicing in `Sample::Schema` last puts the base fields after the derived
    // one: 10, 1, 2.
    static constexpr auto Schema = Record<101, 100>("Derived", Field<10>(&Derived::flag), Sample::Schema);
};

// The underlying type sets the width, so a suit is described by code 201 and takes one byte.
enum class Suit : uint8_t { Clubs, Hearts };

/// A later version of `Sample`, with a field of every kind ahead of the one that they share.
struct Everything {
    bool flag = false;
    Suit suit = Suit::Clubs;
    int16_t shortValue = 0;
    uint16_t ushortValue = 0;
    int64_t longValue = 0;
    uint64_t ulongValue = 0;
    float ratio = 0;
    Bytes blob;
    std::vector<std::string> words;
    std::vector<std::vector<uint32_t>> rows;
    std::map<uint32_t, Item> itemById;
    OrderedMap<std::string, int32_t> countByName;
    std::map<uint16_t, float> weights;
    // Starts present because a null record cannot be written; only the test of that failure clears
    // it.
    std::optional<Item> first = Item();
    // Differs from the 0 that `Item` itself starts with, so a test can tell which of the two
    // defaults a nested record got.
    Item second{77};
    int32_t number = 0;

    bool operator==(const Everything&) const = default;
    // The order of this list is the order on the wire, whatever the ids or the member order. Field
    // 1 comes last, so a `Sample` reader must step over every other kind to reach it.
    static constexpr auto Schema = Record<1>("Everything",
        Field<20>(&Everything::flag),
        Field<3>(&Everything::suit),
        Field<4>(&Everything::shortValue),
        Field<5>(&Everything::ushortValue),
        Field<6>(&Everything::longValue),
        Field<7>(&Everything::ulongValue),
        Field<8>(&Everything::ratio),
        Field<9>(&Everything::blob),
        ArrayField<10>(&Everything::words),
        ListField<11>(&Everything::rows),
        Field<12>(&Everything::itemById),
        Field<13>(&Everything::countByName),
        Field<14>(&Everything::weights),
        Field<15>(&Everything::first),
        Field<255>(&Everything::second),
        Field<1>(&Everything::number));
};

/// A record that may be absent in memory, which the format cannot say: it starts absent.
struct MaybeItem {
    std::optional<Item> item;

    static constexpr auto Schema = Record<4>("MaybeItem", Field<1>(&MaybeItem::item));
};

struct AroundMaybeItem {
    MaybeItem inner;

    static constexpr auto Schema = Record<6>("AroundMaybeItem", Field<1>(&AroundMaybeItem::inner));
};

// Has the same class id as the record nested in it, and one description cannot hold two different
// classes under id 1.
struct Clash {
    Sample sample;

    static constexpr auto Schema = Record<1>("Clash", Field<1>(&Clash::sample));
};
// clang-format on

Everything Filled() {
    // Values are matched to members by position, so a new member of `Everything` needs its value
    // at the same place here. The floats are exact in binary, which lets a round trip be compared
    // with ==.
    return {true,
            Suit::Hearts,
            -2,
            513,
            INT64_MIN,
            UINT64_MAX,
            0.25f,
            {10, 11, 12},
            {"да", ""},
            {{1, 2}, {}},
            {{7, {70}}, {8, {80}}},
            {{"z", 1}, {"", 2}},
            {{1, 0.5f}},
            Item{5},
            Item{6},
            42};
}

// Reads bytes that must be refused and returns the reason. A read that succeeds marks the test as
// failed but does not stop it.
template <class T>
std::string ReadError(const Bytes& bytes) {
    std::string error;
    EXPECT_FALSE(DeserializeContainerSafe<T>(bytes, &error));
    return error;
}

// The counterpart for writing: the record must be refused, and the reason is returned.
template <class T>
std::string WriteError(const T& record) {
    std::string error;
    EXPECT_FALSE(SerializeContainerSafe(record, &error));
    return error;
}

TEST(Serializer, WritesTheExactBytesOfTheFormat) {
    // The header takes 19 bytes: the class id is 1, the description lies at 0x13 = 19 for 6 bytes,
    // the content at 0x19 = 25 for 9. The description says class 1, two fields, field 1 of code
    // 0xCC = 204, field 2 of code 0xD0 = 208. The content length, 4 + 2 + 3, leaves out the marker
    // 01 that precedes it.
    EXPECT_EQ(SerializeContainer(Sample{42, "abc"}),
              Hex("01 01 00 01 00 13 00 00 00 06 00 19 00 00 00 09 00 00 00 01 02 01 CC 02 D0 01 "
                  "2A 00 00 00 03 00 61 62 63"));
    // The null text still takes its two length bytes, so the content is 4 + 2 = 6 bytes.
    EXPECT_EQ(SerializeContainer(Sample{-1, std::nullopt}),
              Hex("01 01 00 01 00 13 00 00 00 06 00 19 00 00 00 06 00 00 00 01 02 01 CC 02 D0 01 FF FF FF FF 00 00"));
    // A list is code D2 followed by its item type, here class 3, whose own entry comes after that
    // of class 2. The content is a two-byte count and two items of four bytes: 10.
    EXPECT_EQ(SerializeContainer(ItemList{{{7}, {9}}}),
              Hex("01 02 00 01 00 13 00 00 00 09 00 1C 00 00 00 0A 00 00 00 02 01 01 D2 03 03 01 01 CD 02 "
                  "02 00 07 00 00 00 09 00 00 00"));
    EXPECT_EQ(SerializeValue(1.0f), Hex("00 00 80 3F"));
    EXPECT_EQ(SerializeValue(int32_t{-2}), Hex("FE FF FF FF"));
    EXPECT_EQ(SerializeValue(uint16_t{513}), Hex("01 02"));
    // The length counts UTF-8 bytes, not characters: two letters give 4.
    EXPECT_EQ(SerializeValue(std::string("да")), Hex("04 00 D0 B4 D0 B0"));
    EXPECT_EQ(SerializeValue(Bytes{10, 11, 12}), Hex("03 00 0A 0B 0C"));
    const Bytes bytes = Hex("03 00 0A 0B 0C 2A");
    ContentReader reader(bytes);
    EXPECT_EQ(DeserializeValue<Bytes>(reader), (Bytes{10, 11, 12}));
    // The reader stops after 2 + 3 bytes and leaves the trailing 2A alone.
    EXPECT_EQ(reader.Offset(), 5u);
    EXPECT_EQ(SerializeValue(std::map<std::string, int32_t>{{"a", 1}}), Hex("01 00 01 00 61 01 00 00 00"));
}

TEST(Serializer, ADerivedRecordWritesItsOwnFieldsFirst) {
    const Bytes bytes = SerializeContainer(Derived{{42, "a"}, true});
    EXPECT_EQ(bytes, Hex("01 64 00 01 00 13 00 00 00 08 00 1B 00 00 00 08 00 00 00 65 03 0A C8 01 CC 02 D0 65 "
                         "01 2A 00 00 00 01 00 61"));
    EXPECT_EQ(DeserializeContainer<Derived>(bytes).text, "a");
}

TEST(Serializer, DescribesEveryKindOfFieldAndEachClassOnce) {
    // Codes nest as prefixes: 11, 210, 209, 205 is field 11, a list of arrays of uint32. Four
    // fields refer to class 3, yet its entry 3, 1, 1, 205 appears once, at the end.
    EXPECT_EQ(RecordCodecOf<Everything>().Description(),
              (Bytes{1,   16,  20,  200, 3,   201, 4,  202, 5,   203, 6,  206, 7,   207, 8,  213,
                     9,   209, 201, 10,  209, 208, 11, 210, 209, 205, 12, 211, 205, 3,   13, 211,
                     208, 204, 14,  211, 203, 213, 15, 3,   255, 3,   1,  204, 3,   1,   1,  205}));
    EXPECT_EQ(DeserializeContainer<Everything>(SerializeContainer(Filled())), Filled());
}

TEST(Serializer, OlderAndNewerVersionsReadEachOther) {
    // The fifteen fields unknown to `Sample` are skipped by their described types; the text was
    // never sent and stays null.
    const auto older = DeserializeContainer<Sample>(SerializeContainer(Filled()));
    EXPECT_EQ(older.number, 42);
    EXPECT_EQ(older.text, std::nullopt);

    EXPECT_EQ(DeserializeContainer<Everything>(SerializeContainer(Sample{42, "abc"})), Everything{.number = 42});
}

TEST(Serializer, ReadsWhatOtherWritersMayProduce) {
    // A stranger's class comes first, the root's id is repeated, and reserved codes and trailing bytes are present.
    const Bytes description = {9, 1, 1, 200, 1, 3, 7, 212, 8, 214, 1, 204, 1, 1, 2, 208};
    // Codes 212 and 214 take 2 and 8 bytes, so the AA and BB runs are skipped and field 1 starts
    // at 2A. The first entry for class 1 wins: under the repeated one, AA AA would be taken for a
    // string length.
    const Bytes content = Hex("AA AA BB BB BB BB BB BB BB BB 2A 00 00 00 FF FF");
    EXPECT_EQ(DeserializeContainer<Sample>(MakeContainer(description, 1, content)).number, 42);
    // The received order is followed, not the schema's.
    const auto reversed =
        DeserializeContainer<Sample>(MakeContainer({1, 2, 2, 208, 1, 204}, 1, Hex("01 00 61 2A 00 00 00")));
    EXPECT_EQ(reversed.number, 42);
    EXPECT_EQ(reversed.text, "a");

    const auto text = [](const char* hex) {
        return DeserializeContainer<Sample>(MakeContainer({1, 1, 2, 208}, 1, Hex(hex))).text;
    };
    EXPECT_EQ(text("00 00"), std::nullopt);
    EXPECT_EQ(text("02 00 61 FF"), "a\uFFFD");

    // A flag byte of 2 reads as false, not as true.
    EXPECT_FALSE(DeserializeContainer<Everything>(MakeContainer({1, 1, 20, 200}, 1, {2})).flag);
    // Stepping over a block that runs past the end is harmless when nothing more is read.
    EXPECT_TRUE(DeserializeContainerSafe<Sample>(MakeContainer({1, 1, 9, 208}, 1, Hex("FF 00"))));
    // The class of an empty list's items is never needed.
    EXPECT_TRUE(DeserializeContainerSafe<ItemList>(MakeContainer({2, 1, 1, 210, 3}, 2, Hex("00 00"))));
}

TEST(Serializer, ANestedRecordStartsFromItsOwnDefaults) {
    // Class 3 arrives with no fields, so the nested item keeps the 0 of `Item` rather than the 77
    // that `Everything` gives it.
    const auto read = DeserializeContainer<Everything>(MakeContainer({1, 1, 255, 3, 3, 0}, 1, {}));
    EXPECT_EQ(read.second.value, 0u);
}

TEST(Serializer, SaysWhyAContainerCannotBeRead) {
    EXPECT_EQ(ReadError<Sample>({2}), "[Serializer] Required version not equal to supported. required 2");
    // The container is sound but its root is class 3, so the marker check refuses it before any
    // field is read.
    EXPECT_EQ(ReadError<Sample>(SerializeContainer(Item())),
              "SampleGeneratedContainer. DeserializeContent. wrong marker. has: 3, wait: 1");
    // One item is enough to need class 3, which the description names but does not define.
    EXPECT_EQ(ReadError<ItemList>(MakeContainer({2, 1, 1, 210, 3}, 2, Hex("01 00 07 00 00 00"))),
              "[Serializer] Can't find deserialization description for type 'Item'");
    EXPECT_EQ(ReadError<Sample>(MakeContainer({3, 1, 1, 205}, 1, {})),
              "[Serializer] Can't find deserialization description for type 'Sample'");
    // A code that is not a built-in type is taken for a class id. Class 9 has no entry, so the
    // size of field 5 is unknown and it cannot be skipped.
    EXPECT_EQ(ReadError<Sample>(MakeContainer({1, 1, 5, 9}, 1, {})),
              "QuilSerializer.SkipCustomTypeItemV2 Try skip unknown type with id: '9'");
    EXPECT_THAT(ReadError<Sample>(MakeContainer({1, 1, 5, 215}, 1, {})), HasSubstr("Unknown type code 215"));
}

TEST(Serializer, TheContentAloneIsReadByTheDescriptionAlreadyRead) {
    const Bytes bytes = SerializeContainer(Sample{42, "abc"});
    // Steps over the 19-byte header and takes in the 6-byte description, which leaves the reader
    // at the content marker, offset 25. Each call yields a fresh reader, since reading content
    // moves it.
    const auto afterDescription = [&] {
        ContentReader reader(bytes);
        reader.ReadBlock(19);
        reader.ReadDescription(6);
        return reader;
    };
    ContentReader reader = afterDescription();
    EXPECT_EQ(DeserializeContent<Sample>(reader).text, "abc");
    EXPECT_EQ(reader.Offset(), bytes.size());

    ContentReader other = afterDescription();
    try {
        DeserializeContent<Item>(other);
        ADD_FAILURE();
    } catch (const SerializationError& error) {
        EXPECT_STREQ(error.what(), "ItemGeneratedContainer. DeserializeContent. wrong marker. has: 1, wait: 3");
    }
}

TEST(Serializer, EveryTruncationFails) {
    Bytes bytes = SerializeContainer(Filled());
    while (!bytes.empty()) {
        bytes.pop_back();
        // `Sample` fails at each length too: its one shared field is the last four bytes of the
        // content, so even a single lost byte reaches it.
        EXPECT_FALSE(DeserializeContainerSafe<Everything>(bytes)) << bytes.size();
        EXPECT_FALSE(DeserializeContainerSafe<Sample>(bytes)) << bytes.size();
    }
}

TEST(Serializer, ABareDictionaryRefusesARepeatedKey) {
    using Map = std::map<uint8_t, bool>;
    EXPECT_EQ(TryDeserializeDictionary<Map>(Hex("02 00 01 01 02 00")), (Map{{1, true}, {2, false}}));
    std::string error;
    // Both entries have key 1; the read is refused instead of letting either value win.
    EXPECT_FALSE(TryDeserializeDictionary<Map>(Hex("02 00 01 01 01 00"), &error));
    EXPECT_THAT(error, HasSubstr("same key"));
}

TEST(Serializer, ABareDictionaryIsReadAtItsOffsetWhichMovesPastItOnlyOnSuccess) {
    using Map = std::map<uint8_t, bool>;
    const Bytes bytes = Hex("AA BB 01 00 07 01 CC");
    size_t offset = 2;
    EXPECT_EQ(TryDeserializeDictionary<Map>(bytes, offset), (Map{{7, true}}));
    // The dictionary takes 2 count bytes, a key and a value: 2 + 4 = 6, just before CC.
    EXPECT_EQ(offset, 6u);
    // At 5 the bytes 01 CC give a count of 52225 with nothing behind it; 8 lies beyond the 7
    // bytes. Neither failure may move the offset.
    for (size_t start : {size_t{5}, size_t{8}}) {
        offset = start;
        EXPECT_FALSE(TryDeserializeDictionary<Map>(bytes, offset)) << start;
        EXPECT_EQ(offset, start);
    }
}

// A dictionary's size is counted, not measured by writing: every mix of fixed and variable widths must come out at
// the bytes actually written, or the buffer is cut short or left with a tail.
TEST(Serializer, ADictionarysSizeIsWhatItWritesForEveryMixOfWidths) {
    // Checks the written length and the size computed beforehand against the same hand-counted
    // number, so the two cannot be wrong together unnoticed.
    const auto check = [](const auto& map, size_t expected) {
        const Bytes bytes = SerializeValue(map);
        EXPECT_EQ(bytes.size(), expected);
        EXPECT_EQ(CodecOf<std::remove_cvref_t<decltype(map)>>().Size(&map), expected);
    };
    check(std::map<uint16_t, float>{{1, 0.5f}, {2, 0.25f}}, 2 + 2 * (2 + 4));
    check(std::map<uint16_t, float>{}, 2);
    check(std::map<Suit, bool>{{Suit::Hearts, true}}, 2 + 1 + 1);
    // Both widths vary: 2 for the count, 2 + 2 + 4 for "ab", 2 + 4 for the empty key, 16 in all.
    check(OrderedMap<std::string, int32_t>{{"ab", 1}, {"", 2}}, 2 + (2 + 2 + 4) + (2 + 4));
    check(std::map<uint32_t, std::string>{{7, "xyz"}}, 2 + 4 + 2 + 3);
    check(std::map<uint32_t, Item>{{7, {70}}, {8, {80}}}, 2 + 2 * (4 + 4));
    check(std::map<std::string, std::string>{{"k", "vv"}}, 2 + 3 + 4);
}

TEST(Serializer, SaysWhyARecordCannotBeWritten) {
    // Lengths and counts are two bytes wide, so 65535 is the largest that fits, and one more must
    // be refused rather than wrap to 0.
    EXPECT_TRUE(SerializeContainerSafe(Sample{0, std::string(65535, 'x')}));
    EXPECT_EQ(DeserializeContainer<ItemList>(SerializeContainer(ItemList{std::vector<Item>(65535)})).items.size(),
              65535u);

    EXPECT_EQ(WriteError(Sample{0, std::string(65536, 'x')}),
              "Try serialize too long string. length (bytes): 65536. limit: 65535");
    EXPECT_EQ(WriteError(ItemList{std::vector<Item>(65536)}),
              "Try serialize too long list. length: 65536. limit: 65535");
    EXPECT_EQ(WriteError(Everything{.blob = Bytes(65536)}),
              "Try serialize too long byte[]. length: 65536. limit: 65535");
    EXPECT_EQ(WriteError(Everything{.words = std::vector<std::string>(65536)}),
              "Try serialize too long array. length: 65536. limit: 65535");
    Everything crowded;
    for (uint32_t id = 0; id < 65536; ++id) crowded.itemById[id] = {};
    EXPECT_EQ(WriteError(crowded), "Try serialize too long dictionary. length: 65536. limit: 65535");

    EXPECT_EQ(WriteError(Everything{.first = std::nullopt}), "[Serializer] Try serialize null object of type 'Item'");
    EXPECT_THAT(WriteError(Clash()), HasSubstr("share class id 1"));
}

TEST(Serializer, WhatReadsAlsoWritesAndReadsBackTheSame) {
    // A writer that left the field out would leave the record null, which no write takes: it starts from its defaults.
    const Bytes leftOut = MakeContainer({4, 0, 3, 1, 1, 205}, 4, {});
    const auto read = DeserializeContainer<MaybeItem>(leftOut);
    EXPECT_EQ(read.item, Item());
    EXPECT_EQ(DeserializeContainer<MaybeItem>(SerializeContainer(read)).item, Item());
    EXPECT_EQ(DeserializeContainer<AroundMaybeItem>(MakeContainer({6, 0}, 6, {})).inner.item, Item())
        << "and so does one inside a record that was left out";
    EXPECT_EQ(DeserializeContainer<MaybeItem>(MakeContainer({4, 1, 1, 3, 3, 1, 1, 205}, 4, Hex("07 00 00 00"))).item,
              Item{7});

    // Malformed bytes read as replacement characters, three bytes each: the text is cut to what a write holds.
    for (const size_t malformed : {21845, 21846, 65535}) {
        // The length prefix is little-endian: 21846 is 0x5556, stored as 56 55.
        Bytes content = {uint8_t(malformed), uint8_t(malformed >> 8)};
        content.insert(content.end(), malformed, 0xFF);
        const auto first = DeserializeContainer<Sample>(MakeContainer({1, 1, 2, 208}, 1, content));
        ASSERT_TRUE(first.text);
        // 21845 bytes grow to exactly 65535, while 21846 would give 65538 and are cut. The limit
        // is a multiple of 3, so no replacement character is split.
        EXPECT_EQ(first.text->size(), std::min<size_t>(3 * malformed, 65535)) << malformed;
        const std::optional<Bytes> written = SerializeContainerSafe(first);
        ASSERT_TRUE(written) << malformed;
        EXPECT_EQ(DeserializeContainer<Sample>(*written).text, first.text);
    }
}

TEST(Serializer, BoundsTheDepthOfAHostileDescription) {
    // Field 5 is 60000 lists inside one another. Skipping it descends one level per code, so
    // without a bound the input would choose the depth of the recursion.
    Bytes deepLists = {1, 1, 5};
    deepLists.insert(deepLists.end(), 60000, 210);
    deepLists.push_back(204);
    EXPECT_THAT(ReadError<Sample>(MakeContainer(deepLists, 1, {0, 0})), HasSubstr("nested too deeply"));

    // Class 9 has a field of class 9, so descending into it would never end, though the
    // description is only eight bytes.
    const Bytes classContainingItself = {1, 1, 5, 9, 9, 1, 1, 9};
    EXPECT_THAT(ReadError<Sample>(MakeContainer(classContainingItself, 1, {})), HasSubstr("nested too deeply"));
}

TEST(Serializer, BoundsTheWorkOfAHostileDescription) {
    // Ten classes of 200 fields, each field being the next class: 200^10 values in no content at all.
    for (const Bytes& leaf : {Bytes{20, 0}, Bytes{20, 1, 1, 204}}) {
        // Nesting stays shallow here, so the depth bound does not help and the work itself has to
        // be limited. The second leaf has a field but no bytes behind it, and skipping past the
        // end is not an error by itself.
        Bytes description = {1, 1, 5, 10};
        for (uint8_t id = 10; id < 20; ++id) {
            description.insert(description.end(), {id, 200});
            for (uint8_t index = 0; index < 200; ++index)
                description.insert(description.end(), {index, uint8_t(id + 1)});
        }
        description.insert(description.end(), leaf.begin(), leaf.end());
        EXPECT_THAT(ReadError<Sample>(MakeContainer(description, 1, {})), HasSubstr("without content"));
    }
    // Two bytes must not buy 65535 records.
    EXPECT_THAT(ReadError<ItemList>(MakeContainer({2, 1, 1, 210, 3, 3, 0}, 2, Hex("FF FF"))),
                HasSubstr("past the end"));
}

TEST(SerializerFacade, AcceptsOnlyItsOwnTypes) {
    using Facade = SerializerFacade<"SampleFacade", Sample, ItemList>;
    // The type is named again on reading, and the result is that type, not one picked from the
    // bytes.
    EXPECT_EQ(Facade::TryDeserialize<Sample>(Facade::TrySerialize(Sample{42}).value())->number, 42);

    std::string error;
    // Deriving from a listed type is not enough; the match is on the exact type.
    EXPECT_FALSE(Facade::TrySerialize(Derived(), &error));
    EXPECT_EQ(error, "Type 'Derived' is not supported by 'SampleFacade' facade");
    // `Item` occurs inside `ItemList`, but only the listed types count as roots.
    EXPECT_FALSE(Facade::TryDeserialize<Item>(SerializeContainer(Item())));
}

}  // namespace
}  // namespace veltrix::storage
