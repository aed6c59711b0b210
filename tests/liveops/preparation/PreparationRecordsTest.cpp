/*
 * Checks how the preparation module's records behave on disk: derived and migrated values,
 * per-variant fields, deletion, fallback between copies, failure reports and the byte layout of
 * the container. Many tests change a record through one PreparationStorage and look at it through
 * another opened over the same folder, so the second one's answers come from the files and not
 * from the first one's memory. Where the module must not touch the data first, the tests write or
 * read through a bare LazyDataWrapper or plain file calls. Failure reports are gathered from the
 * fixture afterwards and narrowed to the module's own.
 */
#include <cmath>
#include <functional>

#include <gmock/gmock.h>

#include "core/app/ApplicationUtils.h"
#include "core/files/Directory.h"
#include "core/files/File.h"
#include "core/files/Path.h"
#include "liveops/preparation/PreparationData.h"
#include "storage/LazyDataWrapper.h"
#include "storage/Serializer.h"
#include "support/storage/StorageFixture.h"

namespace veltrix::preparation {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class PreparationRecordsTest : public test::StorageFixture {
protected:
    /// The module's files as a new run finds them; the earlier ones stay usable.
    PreparationStorage& Reopen() {
        // emplace_back returns a reference to the new unique_ptr, which is dereferenced here. When
        // the vector grows it moves the pointers and not the storages, so references handed out
        // earlier stay valid until the fixture is destroyed.
        return *_files.emplace_back(
            std::make_unique<PreparationStorage>(Storage(), core::ApplicationUtils::OpsSaveDirectory()));
    }

    /// Made when missing.
    static std::string Folder(std::string_view below = {}) {
        const std::string module = core::Path::Combine(core::ApplicationUtils::OpsSaveDirectory(), kModuleDirectory);
        std::string folder = below.empty() ? module : core::Path::Combine(module, below);
        core::Directory::Create(folder);
        return folder;
    }

    /// Stores an event record as it stands, as an older version of the module wrote it.
    static void StoreEvent(uint32_t eventId, const EventPersistantData& record) {
        // The bare wrapper stands in for the module's controller, so no migration or repair runs
        // over the record before it is written. Calling this twice for one event leaves two
        // copies, the later one being the newest.
        auto raw = Storage().CreateDataWrapper<storage::LazyDataWrapper<EventPersistantData>>(Folder("events"),
                                                                                              std::to_string(eventId));
        raw->Data() = record;
        raw->Write();
    }

    /// The handled failures that the module reported.
    std::vector<desktop::AnalyticsEvent> ModuleFailures() {
        std::vector<desktop::AnalyticsEvent> found;
        for (const auto& failure : TakeFailures()) {
            if (failure.Param("module") == "holiday") found.push_back(failure);
        }
        return found;
    }

    // The ids keep their order, and a level's index is the event progress it stands for: in {"a",
    // "b", "c", "d"} the level "c" is progress 2. The vector is taken by value so that its strings
    // can be moved out.
    static SegmentBalance Levels(std::vector<std::string> ids) {
        SegmentBalance segment;
        for (std::string& id : ids) segment.levels.push_back({.levelId = std::move(id), .showItemIds = {1}});
        return segment;
    }

    // Owns each storage opened in a test, because the tests go on using controllers of earlier
    // ones after opening the next.
    std::vector<std::unique_ptr<PreparationStorage>> _files;
};

// A record whose eventProgress is still -1 gets it from the position of its stored level in the
// segment. The result has to be written back, or a later run with another balance could arrive at
// a different number.
TEST_F(PreparationRecordsTest, AnUnsetProgressIsDerivedOnceFromTheStoredLevel) {
    const SegmentBalance segment = Levels({"a", "b", "c", "d"});
    struct Case {
        uint32_t eventId;
        const char* levelId;
        const SegmentBalance* segment;
        int32_t progress;
        float levelProgress;
    };
    // Level "c" is found at index 2, so progress becomes 2 and the 0.5 share of that level is
    // kept. With an empty id, an id the segment lacks ("z") or no segment at all there is no level
    // to stand on, so both progress and share fall to 0.
    for (const Case& test : {Case{1, "", &segment, 0, 0}, Case{2, "c", &segment, 2, 0.5f}, Case{3, "z", &segment, 0, 0},
                             Case{4, "c", nullptr, 0, 0}}) {
        SCOPED_TRACE(test.eventId);
        EventPersistantData stored;
        // eventProgress is left at its default of -1, which is what marks it as unset.
        stored.currentLevelId = test.levelId;
        stored.currentLevelProgress = 0.5f;
        StoreEvent(test.eventId, stored);
        EXPECT_EQ(Reopen().Event(test.eventId).GetEventProgress(test.segment), test.progress);
        // Derived once and stored: a later run reads it back without a balance.
        EventDataController& again = Reopen().Event(test.eventId);
        // The field is read before GetEventProgress is called, since that call could itself fill
        // in a missing value. For event 2 a fresh derivation without a segment would give 0, so
        // the 2 must come from the file.
        EXPECT_EQ(again.Fields().eventProgress, test.progress);
        EXPECT_EQ(again.GetEventProgress(nullptr), test.progress);
        EXPECT_EQ(again.CurrentLevelProgress(), test.levelProgress);
    }
}

// balanceIndex chooses where the accessors read and write: 0 means the record's own fields,
// another index means that entry in variants. The test fills both sides with different values to
// show that neither leaks into the other.
TEST_F(PreparationRecordsTest, VariantAccessorsUseTheFieldsOfTheBalanceInUse) {
    EventDataController& data = Reopen().Event(7);
    // The base balance keeps its widget flags in the record's own bits.
    data.SetNeedBadgeOnWidget(true);
    data.SetLastAwardedOnWidgetEventProgress(3);
    // On the base balance there is no variant entry to hold these flags, so the call changes
    // nothing: the variant flags still read 0 and no entry is created.
    data.SetVariantFlags(0xff);
    EXPECT_TRUE(data.HasFlag(EventFlags::NeedBadgeOnWidget));
    EXPECT_FALSE(data.HasFlag(VariantFlags::NeedBadgeOnWidget));
    EXPECT_EQ(data.GetVariantFlags(), 0u);
    EXPECT_THAT(data.Fields().variants, IsEmpty());

    // A variant without an entry gets one with the variant's defaults, stored at once.
    data.Fields().balanceIndex = 5;
    EXPECT_EQ(data.GetLastAwardedEventProgress(), -1);
    EXPECT_EQ(data.GetEventProgress(nullptr), 0) << "a variant's progress starts at 0, not -1";
    // Nothing has called Save since balanceIndex was changed, so the getters above both created
    // the entry and wrote it.
    ASSERT_TRUE(Reopen().Event(7).Fields().variants.contains(5));

    EventDataController& variant = Reopen().Event(7);
    variant.Fields().balanceIndex = 5;
    // The base fields hold a set badge flag and the value 3 by now, so false and -1 can only come
    // from the entry of variant 5.
    EXPECT_FALSE(variant.NeedBadgeOnWidget());
    EXPECT_EQ(variant.LastAwardedOnWidgetEventProgress(), -1);
    variant.SetNeedBadgeOnWidget(true);
    variant.SetNeedWidgetAnimation(true);
    variant.SetLastAwardedOnWidgetEventProgress(9);
    variant.SetEventProgress(4, "x", 0.25f);
    // The first three arguments are the current amount, the total earned and the total spent, here
    // 12 - 2 = 10.
    variant.SetCurrency(10, 12, 2, true);
    const EventVariantPersistantData& entry = variant.Fields().variants.at(5);
    // The migration bit is masked out because this check concerns the widget flags only; the same
    // is done for the base flags further down.
    EXPECT_EQ(entry.flags & ~VariantFlags::IsLastAwardedEventProgressMigrated,
              VariantFlags::NeedBadgeOnWidget | VariantFlags::NeedWidgetAnimation);
    EXPECT_EQ(entry.lastAwardedOnWidgetEventProgress, 9);
    EXPECT_EQ(entry.eventProgress, 4);
    EXPECT_EQ(entry.currentLevelId, "x");
    EXPECT_EQ(variant.GetCurrency(5), 10u);
    EXPECT_EQ(variant.GetEarnedTotal(5), 12u);
    EXPECT_EQ(variant.GetSpentTotal(5), 2u);
    // Comparing addresses shows that GetVariantData gives the stored entry itself and not a copy,
    // so a change made through it would reach the record.
    EXPECT_EQ(&variant.GetVariantData(), &entry);
    // The level's progress goes the same way as the event's, and is stored at once.
    variant.SetLevelProgress(6, "y", 0.75f);
    {
        EventDataController& stored = Reopen().Event(7);
        stored.Fields().balanceIndex = 5;
        EXPECT_EQ(stored.GetEventProgress(nullptr), 6);
        EXPECT_EQ(stored.CurrentLevelId(), "y");
        EXPECT_EQ(stored.CurrentLevelProgress(), 0.75f);
    }
    // The base balance's fields are untouched, and back on it the accessors read them again.
    EXPECT_EQ(variant.Fields().additionalFlags & ~EventFlags::IsLastAwardedEventProgressMigrated,
              EventFlags::NeedBadgeOnWidget);
    EXPECT_EQ(variant.Fields().lastAwardedOnWidgetEventProgress, 3);
    EXPECT_EQ(variant.GetCurrency(0), 0u);
    variant.Fields().balanceIndex = 0;
    // The base progress was never set and no level is stored with it, so it is derived as 0. A 6
    // here would mean the variant's progress had leaked.
    EXPECT_EQ(variant.GetEventProgress(nullptr), 0);
    EXPECT_EQ(variant.LastAwardedOnWidgetEventProgress(), 3);
    EXPECT_FALSE(variant.NeedWidgetAnimation());
    EXPECT_EQ(variant.GetCurrencyData(), std::tuple(0u, 0u, 0u));

    // A started event has fixed its segment, whatever the flag says.
    EXPECT_FALSE(variant.IsSegmentSet());
    variant.Fields().startTime = 100;
    EXPECT_TRUE(variant.IsSegmentSet());
}

// Migration adds one to a last awarded progress of 0 or more, clears the last awarded level id and
// sets a flag so that the step is not repeated. A value of -1 stays -1 but is still flagged. Where
// isLevelsModeSet is already true the value is left alone, which is decided separately for the
// record and for each variant.
TEST_F(PreparationRecordsTest, TheLastAwardedProgressOfOldRecordsMovesUpOnce) {
    EventPersistantData stored;
    stored.lastAwardedEventProgress = 4;
    stored.lastAwardedLevelId = "old";
    stored.variants[2].lastAwardedEventProgress = 1;
    stored.variants[3].lastAwardedEventProgress = -1;
    stored.variants[4].lastAwardedEventProgress = 6;
    stored.variants[4].isLevelsModeSet = true;
    StoreEvent(1, stored);
    // Event 2 gets the same values as event 1 and differs only in this field, so the different
    // outcome below is due to it alone.
    stored.isLevelsModeSet = true;
    StoreEvent(2, stored);

    EventDataController& old = Reopen().Event(1);
    EXPECT_EQ(old.Fields().lastAwardedEventProgress, 5);
    EXPECT_EQ(old.Fields().lastAwardedLevelId, "");
    EXPECT_TRUE(old.HasFlag(EventFlags::IsLastAwardedEventProgressMigrated));
    EXPECT_EQ(old.Fields().variants.at(2).lastAwardedEventProgress, 2);
    EXPECT_EQ(old.Fields().variants.at(3).lastAwardedEventProgress, -1);
    EXPECT_EQ(old.Fields().variants.at(3).flags, VariantFlags::IsLastAwardedEventProgressMigrated);
    EXPECT_EQ(old.Fields().variants.at(4).lastAwardedEventProgress, 6) << "its levels mode is set";
    // The flag has to be stored together with the moved value. Were it lost, the next read would
    // take 5 for an unmigrated value and turn it into 6.
    old.Save();
    EXPECT_EQ(Reopen().Event(1).Fields().lastAwardedEventProgress, 5) << "moved once only";

    EventDataController& fixed = Reopen().Event(2);
    // The record's own levels mode is set, so 4 stays 4 and the migration flag stays clear.
    EXPECT_EQ(fixed.Fields().lastAwardedEventProgress, 4);
    EXPECT_FALSE(fixed.HasFlag(EventFlags::IsLastAwardedEventProgressMigrated));
}

// CreateOrUpdateCachedEvent looks an entry up by event id and writes the record itself, as no Save
// is called before the second storage reads it.
TEST_F(PreparationRecordsTest, TheModuleRecordKeepsOneEntryPerEventAndAVersion) {
    EventsDataController& module = Reopen().Module();
    EXPECT_TRUE(module.IsNew());
    EXPECT_EQ(module.Version(), "1.0.0");
    module.CreateOrUpdateCachedEvent(3, PreparationEventState::Active);
    module.CreateOrUpdateCachedEvent(4, PreparationEventState::Wait);
    module.CreateOrUpdateCachedEvent(3, PreparationEventState::FullyFinished);

    EventsDataController& again = Reopen().Module();
    EXPECT_FALSE(again.IsNew());
    EXPECT_EQ(again.Version(), "1.0.0");
    // Three calls leave two entries: the second one for event 3 overwrites its state in place, so
    // that event keeps index 0.
    ASSERT_EQ(again.CachedEvents().size(), 2u);
    EXPECT_EQ(again.CachedEvents()[0].state, PreparationEventState::FullyFinished);
    EXPECT_TRUE(again.IsEventFullyFinished(3));
    EXPECT_FALSE(again.IsEventFullyFinished(4));
    // An event without an entry counts as not finished, and GetEvent returns null for it, so
    // callers have to check the pointer.
    EXPECT_FALSE(again.IsEventFullyFinished(9));
    EXPECT_EQ(again.GetEvent(9), nullptr);
}

// A record stored under its bare name, without a copy suffix, is still read. Afterwards its
// content sits in the first copy, "_back00", and the bare file is gone.
TEST_F(PreparationRecordsTest, APlainFileOfAnOlderVersionBecomesTheCopies) {
    EventPersistantData old;
    old.eventProgress = 3;
    core::File::WriteAllBytes(core::Path::Combine(Folder("events"), "17"), storage::SerializeContainer(old));
    EventsPersistantData module;
    module.version = "2.8.0";
    core::File::WriteAllBytes(core::Path::Combine(Folder(), "common_data"), storage::SerializeContainer(module));

    PreparationStorage& files = Reopen();
    EXPECT_EQ(files.Event(17).GetEventProgress(nullptr), 3);
    EXPECT_EQ(files.Module().Version(), "2.8.0");
    EXPECT_FALSE(files.Module().IsNew());
    // Both records have been read by now. The exact match on the listing would fail if the bare
    // file were left beside the copy.
    EXPECT_THAT(FileNames(Folder("events")), ElementsAre("17_back00"));
    EXPECT_THAT(FileNames(Folder()), ElementsAre("common_data_back00"));
}

// SaveAll has to pick up changes made directly through Fields, as for event 1, yet must not bring
// back the files of records deleted in the same session, as for event 2 and its packages.
TEST_F(PreparationRecordsTest, TheSessionsSaveWritesWhatChangedAndNothingDeletedOrUnread) {
    PreparationStorage& files = Reopen();
    files.Event(1).Fields().onboardingValue = 2;
    files.Event(2).Save();
    files.Packages(2).PackagesCurrent().push_back({.packageType = events::EventPackageType::Banner});
    files.Event(2).Delete();
    files.Packages(2).Delete();
    // Asked for but never read: a session's save makes no file of it.
    EXPECT_FALSE(files.Config(3).IsExistsOnDisk());
    files.SaveAll();

    PreparationStorage& next = Reopen();
    EXPECT_EQ(next.Event(1).Fields().onboardingValue, 2u);
    EXPECT_FALSE(next.Event(2).IsExistsOnDisk());
    EXPECT_FALSE(next.Packages(2).IsExistsOnDisk());
    EXPECT_FALSE(next.Config(3).IsExistsOnDisk());
    // A deleted record reads afresh through the same wrapper, and a save of its own keeps it again.
    EventDataController& deleted = files.Event(2);
    // The fresh record carries the default of -1, meaning that no progress is set, and nothing of
    // what was there before the deletion.
    EXPECT_EQ(deleted.Fields().eventProgress, -1);
    EXPECT_THAT(files.Packages(2).PackagesCurrent(), IsEmpty());
    EXPECT_THAT(files.Packages(2).PackagesUpdate(), IsEmpty());
    deleted.Save();
    EXPECT_TRUE(Reopen().Event(2).IsExistsOnDisk());
}

TEST_F(PreparationRecordsTest, AnUnreadableRecordIsReportedAndStartsAfresh) {
    const std::string path = core::Path::Combine(Folder("events"), "5");
    // This is the only copy, so there is no earlier one to fall back on. The read is reported
    // once, under the path without the copy suffix, and the controller carries on with a default
    // record in state New.
    core::File::WriteAllBytes(path + "_back00", ToBytes("not a container"));
    EventDataController& data = Reopen().Event(5);
    EXPECT_EQ(data.State(), PreparationEventState::New);
    const auto failures = ModuleFailures();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].Param("reason"), "read_exception");
    EXPECT_EQ(failures[0].Param("source"), path);
    EXPECT_EQ(failures[0].Param("object"), "Tolvane.Event.Preparation.EventPersistantData");
    // The name of the read failure's reason.
    EXPECT_THAT(failures[0].Param("message"), testing::AnyOf("None", "Undefined", "FileNotFound", "FileIsEmpty",
                                                             "OperationCanceled", "IncorrectPath"));
    EXPECT_THAT(failures[0].Param("version"), "2.12.7");
}

TEST_F(PreparationRecordsTest, EverySaveStoresTheRecordOnlyAfterItsControllersRepair) {
    // A controller whose repair caps a count: the file never holds what the game left in memory beyond the cap.
    class Capped final : public events::EventRecordWrapper<EventPersistantData> {
    public:
        using EventRecordWrapper::EventRecordWrapper;

    protected:
        // Called as part of Save, before the bytes are written. It works on the record in memory,
        // so after the save the caller sees the repaired value too: min(40, 5) gives 5 in both
        // places.
        void ValidateData(EventPersistantData& record) override {
            record.onboardingValue = std::min(record.onboardingValue, 5u);
        }
    };
    const std::string folder = Folder("events");
    auto data = Storage().CreateDataWrapper<Capped>(folder, "9", PreparationIdentity());
    data->Data().onboardingValue = 40;
    data->Save();
    EXPECT_EQ(data->Data().onboardingValue, 5u);
    // Read back as stored, without a repair of its own.
    auto raw = Storage().CreateDataWrapper<storage::LazyDataWrapper<EventPersistantData>>(folder, "9");
    EXPECT_EQ(raw->Data().onboardingValue, 5u);
}

TEST_F(PreparationRecordsTest, AFailedWriteIsReportedAndTheRecordInMemoryStays) {
    const std::string path = core::Path::Combine(Folder("events"), "6");
    EventDataController& data = Reopen().Event(6);
    // This call writes the record at once, which leaves a good copy with level "a" for the end of
    // the test to find.
    data.SetEventProgress(2, "a", 0);
    ASSERT_THAT(ModuleFailures(), IsEmpty());

    // Too long a text for the container: the write fails, and the caller goes on.
    data.Fields().currentLevelId.assign(70000, 'x');
    data.Save();
    const auto failures = ModuleFailures();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].Param("reason"), "write_exception");
    EXPECT_EQ(failures[0].Param("source"), path);
    EXPECT_EQ(failures[0].Param("object"), "Tolvane.Event.Preparation.EventPersistantData");
    EXPECT_EQ(failures[0].Param("message"), "DataIsEmpty");
    // Memory and disk now differ: the controller keeps the long text that could not be written,
    // while a new run still reads "a" from the last good write.
    EXPECT_EQ(data.CurrentLevelId().size(), 70000u);
    EXPECT_EQ(Reopen().Event(6).CurrentLevelId(), "a");
}

TEST_F(PreparationRecordsTest, AnAsynchronousSaveWritesTheRecordAsItStoodAtTheCall) {
    EventDataController& data = Reopen().Event(8);
    int written = 0;
    int failed = 0;
    // The conditional picks one of the two counters and the increment applies to it, so each
    // finished save is counted exactly once, as written or as failed.
    const Callback<const storage::WriteResult&> onDone(
        this, [&](const storage::WriteResult& result) { ++(result.IsSuccess() ? written : failed); });
    data.Fields().onboardingValue = 2;
    data.SaveAsync(onDone);
    // Changed after the call but before the frames run. The file must hold 2, which shows that the
    // record was captured when SaveAsync was called and not when the write took place.
    data.Fields().onboardingValue = 3;
    RunFrames();
    EXPECT_EQ(written, 1);
    EXPECT_EQ(Reopen().Event(8).Fields().onboardingValue, 2u);

    // A record deleted since is kept again, as by the synchronous save.
    data.Delete();
    data.SaveAsync(onDone);
    RunFrames();
    EXPECT_TRUE(Reopen().Event(8).IsExistsOnDisk());

    data.Fields().currentLevelId.assign(70000, 'x');
    data.SaveAsync(onDone);
    RunFrames();
    EXPECT_EQ(failed, 1);
    // A failed asynchronous write reaches both the callback and the failure reports. One report in
    // the whole test also means that the earlier saves raised none.
    const auto failures = ModuleFailures();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].Param("reason"), "write_exception");
}

// A copy can be well formed as a container and still hold values that the module never stores.
// Such a copy is skipped in favour of the one before it, and the switch is not reported as a
// failure.
TEST_F(PreparationRecordsTest, ACopyWithAStateModeShareOrCountNoWriteLeavesGivesWayToTheOneBeforeIt) {
    EventPersistantData sound{.state = PreparationEventState::Active, .currentLevelId = "level_3", .eventProgress = 2};
    sound.variants[4] = {.eventProgress = 1};
    const struct {
        const char* damage;
        std::function<void(EventPersistantData&)> apply;
    } cases[] = {
        {"state", [](auto& record) { record.state = PreparationEventState(0x5A); }},
        {"levels mode", [](auto& record) { record.levelsMode = LevelsMode(4); }},
        {"level share", [](auto& record) { record.currentLevelProgress = 1.5f; }},
        {"progress", [](auto& record) { record.eventProgress = -0x5A00; }},
        {"shown progress", [](auto& record) { record.lastAwardedEventProgress = -2; }},
        {"variant's share", [](auto& record) { record.variants[4].currentLevelProgress = std::nanf(""); }},
        {"variant's progress", [](auto& record) { record.variants[4].eventProgress = -7; }},
    };
    uint32_t eventId = 40;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.damage);
        // The order matters: the sound record goes first and the damaged one second, so the newest
        // copy is the bad one. The id is raised for each case, from 41 to 47, so that no copy from
        // another case can be read instead.
        StoreEvent(++eventId, sound);
        EventPersistantData damaged = sound;
        each.apply(damaged);
        StoreEvent(eventId, damaged);
        EventDataController& data = Reopen().Event(eventId);
        EXPECT_EQ(data.State(), PreparationEventState::Active);
        EXPECT_EQ(data.GetEventProgress(nullptr), 2);
        EXPECT_TRUE(ModuleFailures().empty()) << "an older copy was read";
    }
    // The module record's events are held to their states too.
    auto module = Storage().CreateDataWrapper<storage::LazyDataWrapper<EventsPersistantData>>(Folder(), "common_data");
    module->Data().cachedEvents = {{.eventId = 7, .state = PreparationEventState::Finished}};
    module->Write();
    module->Data().cachedEvents[0].state = PreparationEventState(9);
    // The second write through the same wrapper adds a newer copy with the bad state, while the
    // first, with Finished, stays behind it.
    module->Write();
    const CachedEventPersistantData* cached = Reopen().Module().GetEvent(7);
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(cached->state, PreparationEventState::Finished);
}

TEST_F(PreparationRecordsTest, ContainersDescribeTheirClassesAndRefuseForeignBytes) {
    // Each root's description starts with its own class; the nested ones follow.
    const auto description = [](const Bytes& bytes) {
        const size_t length = bytes[9] | bytes[10] << 8;
        return std::vector<uint8_t>(bytes.begin() + 19, bytes.begin() + 19 + static_cast<std::ptrdiff_t>(length));
    };
    EXPECT_THAT(description(storage::SerializeContainer(EventsPersistantData{})),
                ElementsAre(2, 5, 1, 200, 2, 210, 4, 3, 200, 4, 208, 5, 207, 4, 2, 1, 205, 2, 201));
    const std::vector<uint8_t> event = description(storage::SerializeContainer(EventPersistantData{}));
    // The nested classes end the description: the last 24 of its 81 bytes are compared one by one,
    // the 57 before them only by their count.
    EXPECT_EQ(event.size(), 57u + 24u);
    EXPECT_THAT(
        std::vector(event.begin() + 57, event.end()),
        ElementsAre(5, 11, 1, 208, 3, 204, 4, 204, 5, 213, 6, 204, 7, 201, 8, 200, 9, 207, 10, 205, 11, 205, 12, 205));
    const std::vector<uint8_t> packages = description(storage::SerializeContainer(EventPackagesPersistantData{}));
    EXPECT_THAT(std::vector(packages.begin(), packages.begin() + 20),
                ElementsAre(5, 4, 2, 10, 3, 209, 4, 4, 210, 4, 5, 207, 10, 3, 2, 201, 3, 201, 5, 201));
    EXPECT_THAT(description(storage::SerializeContainer(SegmentBalance{})),
                ElementsAre(11, 5, 1, 209, 205, 2, 209, 12, 3, 209, 13, 4, 209, 14, 5, 15, 12, 5, 1, 208, 2, 205, 3,
                            209, 205, 4, 209, 205, 5, 209, 205, 13, 4, 1, 209, 205, 2, 209, 205, 3, 209, 205, 4, 205,
                            14, 3, 1, 204, 2, 204, 3, 205, 15, 1, 1, 205));

    // The config record lists its own class, then the configuration entry's.
    const std::vector<uint8_t> config = description(storage::SerializeContainer(EventConfigData{}));
    // Stops the test here if the description is too short, since the next line takes its first
    // five bytes by iterator.
    ASSERT_GT(config.size(), 5u);
    EXPECT_THAT(std::vector(config.begin(), config.begin() + 5), ElementsAre(1, 1, 1, 2, 2));
    // The content length leaves out the marker: the event record's 66 fixed bytes, two empty strings and three empty
    // collections, the missing shown values among them.
    const auto contentLength = [](const Bytes& bytes) {
        return bytes[15] | bytes[16] << 8 | bytes[17] << 16 | bytes[18] << 24;
    };
    ASSERT_FALSE(EventPersistantData{}.gradualLaunchShownValues.has_value());
    // Each empty string or collection takes two bytes, so this comes to 66 + 4 + 6 = 76. The shown
    // values hold no value at all, yet are written like an empty collection and take their two
    // bytes as well.
    EXPECT_EQ(contentLength(storage::SerializeContainer(EventPersistantData{})), 66 + 2 * 2 + 3 * 2);
    EXPECT_EQ(contentLength(storage::SerializeContainer(EventPackagesPersistantData{})), 8 + 3 + 2 * 2);

    const Bytes good = storage::SerializeContainer(EventPersistantData{});
    Bytes version = good;
    version[0] = 2;
    Bytes marker = good;
    // The content follows the description directly and begins with its marker, so for this record
    // the marker is at byte 19 + 81 = 100.
    marker[19 + event.size()] = 5;
    // A segment whose description lacks its meta's class.
    Bytes segment = storage::SerializeContainer(SegmentBalance{});
    const size_t segmentLength = segment[9] | segment[10] << 8;
    // Cuts the last four bytes off the description, which takes it from 56 to 52. The length in
    // the header is lowered to match, so the content is still found where it starts and the
    // missing class is the only thing wrong. Both lengths fit in the low byte, so the high one
    // needs no change.
    segment.erase(segment.begin() + 19 + static_cast<std::ptrdiff_t>(segmentLength) - 4,
                  segment.begin() + 19 + static_cast<std::ptrdiff_t>(segmentLength));
    segment[9] = static_cast<uint8_t>(segmentLength - 4);
    std::string error;
    EXPECT_FALSE(EventPersistantDataSerializer::TryDeserialize<EventPersistantData>(version, &error));
    EXPECT_EQ(error, "[Serializer] Required version not equal to supported. required 2");
    EXPECT_FALSE(EventPersistantDataSerializer::TryDeserialize<EventPersistantData>(marker, &error));
    EXPECT_EQ(error, "EventPersistantDataGeneratedContainer. DeserializeContent. wrong marker. has: 5, wait: 3");
    EXPECT_FALSE(EventBalanceSerializer::TryDeserialize<SegmentBalance>(segment, &error));
    EXPECT_EQ(error, "[Serializer] Can't find deserialization description for type 'BalanceMeta'");
    // The bytes are not an EventBalance either, yet the error names the type: a facade turns down
    // a type it does not serve whatever the bytes hold.
    EXPECT_FALSE(EventConfigDataSerializer::TryDeserialize<EventBalance>(good, &error));
    EXPECT_EQ(error, "Type 'EventBalance' is not supported by 'EventConfigDataSerializer' facade");
    // The unchanged bytes are still accepted, so the refusals of the version and marker copies
    // come from the single byte altered in each.
    EXPECT_TRUE(EventPersistantDataSerializer::TryDeserialize<EventPersistantData>(good, &error));
}

}  // namespace
}  // namespace veltrix::preparation
