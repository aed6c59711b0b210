/*
 * Checks how record wrappers, lazy and asynchronous, keep a record in a ring of numbered copies on
 * disk: made afresh when no file exists, otherwise read from the newest usable copy, with older
 * ones as fallback. Tests plant or damage copies under the wrapper's path, make a new wrapper, and
 * compare the record, which the hooks of some wrappers alter, and the failure reasons reported on
 * the way. Taking the reasons empties them, so leftovers would show in the next check.
 */
#include <map>
#include <mutex>
#include <thread>

#include "RingFixture.h"
#include "engine/base/Enum.h"
#include "storage/AsyncDataWrapper.h"
#include "storage/GenericBinaryDataWrapper.h"
#include "support/core/FileFault.h"

namespace veltrix::storage {
namespace {

struct Note {
    std::string text;

    static constexpr auto Schema = Record<1>("Note", Field<1>(&Note::text));
};

struct Tally {
    uint32_t value = 0;

    static constexpr auto Schema = Record<1>("Tally", Field<1>(&Tally::value));
};

/// Shows in the record which hooks it went through.
class NoteWrapper final : public LazyDataWrapper<Note> {
public:
    int failedWrites = 0;

private:
    // Used when there is no file. Its text stays without the validated suffix, as nothing was
    // read.
    Note Create() override { return {"fresh"}; }
    void ValidateDataAfterRead(Note& note) override { note.text += ", validated"; }
    Note OnReadFailed(const DeserializationResult<Note>& result) override {
        // A reason of None means that a copy was read but did not decode. No test expects the last
        // suffix, so calling this hook with a successful result fails them.
        return {"lost: " + EnumName(result.failureReason) + (result.IsSuccess() ? ", yet decoded" : "")};
    }
    void OnWriteFailed(const WriteResult&) override { ++failedWrites; }
};

class DataWrapper : public RingFixture {
protected:
    // A second wrapper loads the record for itself, so it shows what the storage holds, not what
    // the first has in memory.
    template <class Wrapper = NoteWrapper>
    std::unique_ptr<Wrapper> Make(const std::string& name = "Note") {
        return _storage->CreateDataWrapper<Wrapper>(_folder, name);
    }

    static std::string Encoded(std::string text) { return std::string(AsText(SerializeContainer(Note{text}))); }
};

TEST_F(DataWrapper, ARecordIsFreshUntilWrittenAndAgainOnceDeleted) {
    const auto wrapper = Make();
    EXPECT_EQ(wrapper->Data().text, "fresh");
    EXPECT_FALSE(wrapper->IsExistsOnDisk());

    wrapper->Data().text = "mine";
    // The record is encoded during this call: the change on the next line is not in what a second
    // wrapper reads, and that wrapper finds the write although no frame has run.
    wrapper->WriteAsync();
    wrapper->Data().text = "changed after the write began";
    EXPECT_EQ(Make()->Data().text, "mine, validated");

    // A delete right after a queued write must win: the write may not bring the record back.
    wrapper->WriteAsync();
    wrapper->Delete();
    EXPECT_EQ(wrapper->Data().text, "fresh");
    EXPECT_EQ(TakeFailureReasons(), Strings());
    EXPECT_EQ(Copies(), "");
}

TEST_F(DataWrapper, FallsBackToTheLatestCopyThatDecodes) {
    // A copy whose seal fails is reported as one that does not decode, wherever the walk meets it.
    const std::string damaged = "damaged";
    // Copies are listed oldest first. The storage passes over a copy it cannot read, such as an
    // empty one; one that reads but does not decode sends the walk on again. With old, garbled and
    // empty, the empty copy gives read_failure, restore_backup_success stands for reaching the
    // garbled one, which gives deserialization_failure, and the second restore_backup_success for
    // reaching old.
    const struct {
        Strings copies;
        const char* text;
        Strings reasons;
    } cases[] = {
        {{Encoded("old"), "garbled"}, "old, validated", {"deserialization_failure", "restore_backup_success"}},
        {{Encoded("old"), ""}, "old, validated", {"read_failure", "restore_backup_success"}},
        {{Encoded("old"), "", "garbled"},
         "old, validated",
         {"deserialization_failure", "restore_backup_failure", "restore_backup_success"}},
        {{Encoded("old"), "garbled", ""},
         "old, validated",
         {"read_failure", "restore_backup_success", "deserialization_failure", "restore_backup_success"}},
        {{"garbled", "garbled"},
         "lost: None",
         {"deserialization_failure", "restore_backup_failure", "all_backups_restore_failure"}},
        {{""}, "lost: FileIsEmpty", {"read_failure", "all_backups_restore_failure"}},
        {{Encoded("old"), damaged, ""},
         "old, validated",
         {"read_failure", "restore_backup_success", "deserialization_failure", "restore_backup_success"}},
        {{damaged, ""},
         "lost: None",
         {"read_failure", "restore_backup_success", "deserialization_failure", "all_backups_restore_failure"}},
    };
    for (const auto& each : cases) {
        Wipe();
        for (size_t id = 0; id < each.copies.size(); ++id) {
            const std::string suffix = fmt::format("{:02}", id);
            if (each.copies[id] != damaged) {
                Plant(suffix, each.copies[id]);
                continue;
            }
            Plant(suffix, Encoded("new"));
            Bytes copy = core::File::ReadAllBytes(_path + "_back" + suffix);
            // One changed byte in the middle breaks the seal while the file keeps its length. The
            // copy is put back bare, as sealing it again would hide the damage.
            copy[copy.size() / 2] ^= 0x5A;
            PlantBare(suffix, copy);
        }
        EXPECT_EQ(Make()->Data().text, each.text);
        EXPECT_EQ(TakeFailureReasons(), each.reasons);
        EXPECT_EQ(FileNames(_folder).size(), each.copies.size()) << "nothing is written back";
    }
}

TEST_F(DataWrapper, WithTheLatestCopyGoneTheOneBeforeItIsRead) {
    // Write n goes to slot (n - 1) % 4. After 5 writes slot 00 holds 5 and slot 03 holds 4, so
    // with 00 deleted the answer is 4. Eight writes fill the ring twice; a single one would leave
    // nothing to fall back to.
    for (int writes = 2; writes <= 8; ++writes) {
        Wipe();
        for (int i = 1; i <= writes; ++i) Make()->Write(Note{std::to_string(i)});
        core::File::Delete(fmt::format("{}_back{:02}", _path, (writes - 1) % 4));
        EXPECT_EQ(Make()->Data().text, fmt::format("{}, validated", writes - 1));
    }
}

// A garbled byte in a number or a text still decodes, and so does another record of the same type; neither is what was
// written here.
TEST_F(DataWrapper, ACopyThatIsNotTheOneWrittenIsRefusedForTheOneBefore) {
    Make()->Write(Note{"old"});
    Make()->Write(Note{"new"});
    Make("Other")->Write(Note{"new"});
    const std::string newest = _path + "_back01";
    const Bytes written = core::File::ReadAllBytes(newest);
    EXPECT_EQ(DeserializeContainer<Note>(written).text, "new") << "a reader of the container alone still reads it";

    std::vector<std::pair<std::string, Bytes>> copies;
    for (size_t at = 0; at < written.size(); ++at) {
        copies.emplace_back(fmt::format("byte {}", at), written);
        copies.back().second[at] ^= 0x5A;
    }
    // It holds the same text, so only a seal that depends on more than the text can tell it from
    // this record's own copy.
    copies.emplace_back("another record's", core::File::ReadAllBytes(_folder + "/Other_back00"));
    for (const bool isAsync : {false, true}) {
        for (const auto& [name, copy] : copies) {
            SCOPED_TRACE(testing::Message() << (isAsync ? "async, " : "lazy, ") << name);
            core::File::WriteAllBytes(newest, copy);
            EXPECT_EQ(isAsync ? Make<AsyncDataWrapper<Note>>()->Data().text : Make()->Data().text,
                      isAsync ? "old" : "old, validated");
            EXPECT_EQ(TakeFailureReasons(), (Strings{"deserialization_failure", "restore_backup_success"}));
        }
    }
}

// Saves from before the seals: the container alone, which ends where its header says.
TEST_F(DataWrapper, ACopyWithoutASealIsReadWhenItIsAWholeContainer) {
    const auto bare = [](std::string text, std::string_view tail = "") {
        Bytes bytes = SerializeContainer(Note{std::move(text)});
        bytes.insert(bytes.end(), tail.begin(), tail.end());
        return bytes;
    };
    const Bytes whole = bare("new");
    const Bytes cut(whole.begin(), whole.end() - 1);
    const Strings refused = {"deserialization_failure", "restore_backup_success"};
    // The first case reads without a complaint. In the next two the container is whole, but the
    // bytes after its end form no valid seal, so the older copy is read. The seal is split into
    // two literals because a C right after \xFF would be taken as one more hex digit.
    const struct {
        const char* name;
        Bytes newest;
        const char* text;
        Strings reasons;
    } cases[] = {
        {"whole", whole, "new, validated", {}},
        {"with bytes after its end", bare("new", "junk"), "old, validated", refused},
        {"with a seal that does not hold", bare("new", std::string("\x01\x02\x03\x04\xFF") + "CRC"), "old, validated",
         refused},
        {"cut short", cut, "old, validated", refused},
    };
    for (const auto& each : cases) {
        Wipe();
        PlantBare("00", bare("old"));
        PlantBare("01", each.newest);
        EXPECT_EQ(Make()->Data().text, each.text) << each.name;
        EXPECT_EQ(TakeFailureReasons(), each.reasons) << each.name;
    }
    Wipe();
    PlantBare("00", bare("old"));
    Make()->Write(Note{"sealed"});
    EXPECT_EQ(Make()->Data().text, "sealed, validated");
    core::File::Delete(_path + "_back01");
    EXPECT_EQ(Make()->Data().text, "old, validated") << "a bare copy stays readable beside sealed ones";
    EXPECT_EQ(TakeFailureReasons(), Strings());

    // A bare record may end in a number whose bytes are the mark; it is still whole, and no seal of it can hold.
    constexpr uint32_t kLooksLikeTheMark = 0x435243FF;
    // The number is the last field, so the newer file ends in the same bytes as a seal does. It
    // must still be read as a bare container; getting 7 would mean that it was refused for the
    // older copy.
    Wipe();
    PlantBare("00", SerializeContainer(Tally{7}));
    PlantBare("01", SerializeContainer(Tally{kLooksLikeTheMark}));
    EXPECT_EQ(Make<LazyDataWrapper<Tally>>()->Data().value, kLooksLikeTheMark);
    EXPECT_EQ(TakeFailureReasons(), Strings());
}

TEST_F(DataWrapper, AFailedWriteReachesTheHookAndTheCaller) {
    auto wrapper = Make();
    // Lasts to the end of the test, so none of the writes below succeeds.
    const test::FileFault fault({.kind = test::FileFault::Kind::FailAlways, .operation = core::FileOperation::Write});
    int answers = 0;
    const Callback<const WriteResult&> onDone(this, [&](const WriteResult& result) { answers += !result.IsSuccess(); });

    // The direct write gives the first hook call and the queued one the second, once frames have
    // run to deliver its result.
    EXPECT_FALSE(wrapper->Write().IsSuccess());
    wrapper->WriteAsync(onDone);
    RunFrames();
    EXPECT_EQ(wrapper->failedWrites, 2);

    wrapper->WriteAsync(onDone);
    // With the wrapper gone its hook is not there to run, but the callback belongs to the test and
    // still gets the second answer.
    wrapper.reset();
    RunFrames();
    EXPECT_EQ(answers, 2);
}

TEST_F(DataWrapper, RefusesANameThatIsEmptyOrLeavesTheFolder) {
    // The third name enters a folder and then climbs two, so it ends outside just as the second
    // does; a check of how the name begins would let it pass.
    for (const char* name : {"", "../Note", "a/../../Note", "/tmp/Note"}) {
        EXPECT_THROW(Make(name), std::invalid_argument) << name;
        const auto failures = TakeFailures();
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_EQ(failures[0].Param("reason"), "incorrect_path_on_data_wrapper_creation");
        EXPECT_THAT(failures[0].Param("message"), testing::HasSubstr("| wrapper name: NoteWrapper | "));
    }
    EXPECT_TRUE(Make("sub/folder/Note")->Write().IsSuccess());
}

TEST_F(DataWrapper, TheGamesWrapperReportsAFailedEncodeAndKeepsTheGoodCopies) {
    const auto wrapper = Make<GenericBinaryDataWrapper<Note>>();
    wrapper->Write(Note{"good"});
    wrapper->Data().text.assign(70000, 'x');
    // Three is as many as the ring has other slots: if a failed encode still took a slot, the good
    // copy would now be the oldest and the next to be overwritten.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(wrapper->Write().IsSuccess());

    EXPECT_EQ(Make()->Data().text, "good, validated");
    EXPECT_EQ(TakeFailures().at(0).Param("reason"), "write_exception");
}

TEST_F(DataWrapper, EveryWrapperSaysWhyARecordCannotBeWritten) {
    const auto wrapper = Make();
    // One more than 16 bits can count.
    wrapper->Data().text.assign(65536, 'x');
    EXPECT_FALSE(wrapper->Write().IsSuccess());

    const auto failures = TakeFailures();
    ASSERT_FALSE(failures.empty());
    EXPECT_EQ(failures.at(0).Param("source"), "NoteWrapper");
    EXPECT_EQ(failures.at(0).Param("reason"), "write_exception");
    EXPECT_THAT(failures.at(0).Param("message"), testing::HasSubstr("too long string. length (bytes): 65536"));
}

TEST_F(DataWrapper, TheGamesWrapperReportsAFailedDecodeByFileName) {
    // A single byte, where the decoder asks for two, as its message says below.
    Io().Write(_folder + "/levels/7.time", Bytes{2});
    EXPECT_EQ(Make<GenericBinaryDataWrapper<Note>>("levels/7.time")->Data().text, "");

    // The storage reports its own side of it; the wrapper reports the decode once.
    const auto failures = TakeFailures();
    std::vector<desktop::AnalyticsEvent> reads;
    std::ranges::copy_if(failures, std::back_inserter(reads),
                         [](const auto& failure) { return failure.Param("reason") == "read_exception"; });
    ASSERT_EQ(reads.size(), 1u);
    const auto& failure = reads[0];
    EXPECT_EQ(failure.Param("source"), "GenericBinaryDataWrapper`1");
    EXPECT_EQ(failure.Param("reason"), "read_exception");
    EXPECT_EQ(failure.Param("object"), "7");
    EXPECT_THAT(failure.Param("message"), testing::HasSubstr("required 2"));
}

/// A record with rules of its own: a place on as many stages as it holds.
struct Place {
    uint32_t stage = 0;
    uint32_t stages = 1;

    // Decoding alone does not keep this rule: stage 7 of 4 decodes, and it is this check that
    // turns the copy down. The defaults, stage 0 of 1, satisfy it, so a record made afresh is
    // sound.
    bool IsSound() const { return stage < stages; }

    static constexpr auto Schema = Record<2>("Place", Field<1>(&Place::stage), Field<2>(&Place::stages));
};

TEST_F(DataWrapper, ACopyThatDecodesAgainstItsRecordsRulesIsRefusedAsOneThatDoesNotDecode) {
    const auto encoded = [](uint32_t stage) {
        return std::string(AsText(SerializeContainer(Place{.stage = stage, .stages = 4})));
    };
    // With 4 stages, 0x5A02 is stage 2 with its second byte garbled, 23042, and 4 is the first
    // stage out of range. In the third case the newest copy fails to decode and 7 breaks the rule,
    // so the walk goes past both to stage 1.
    const struct {
        Strings copies;
        uint32_t stage;
        Strings reasons;
    } cases[] = {
        {{encoded(1), encoded(2)}, 2, {}},
        {{encoded(1), encoded(0x5A02)}, 1, {"deserialization_failure", "restore_backup_success"}},
        {{encoded(1), encoded(7), "garbled"},
         1,
         {"deserialization_failure", "restore_backup_failure", "restore_backup_success"}},
        // Nothing sound is left: the record is made afresh, as when nothing decodes.
        {{encoded(4), encoded(0x5A02)},
         0,
         {"deserialization_failure", "restore_backup_failure", "all_backups_restore_failure"}},
    };
    for (const bool isAsync : {false, true}) {
        for (const auto& each : cases) {
            SCOPED_TRACE(testing::Message() << (isAsync ? "async " : "lazy ") << testing::PrintToString(each.reasons));
            Wipe();
            for (size_t id = 0; id < each.copies.size(); ++id) Plant(fmt::format("{:02}", id), each.copies[id]);
            const Place place =
                isAsync ? Make<AsyncDataWrapper<Place>>()->Data() : Make<LazyDataWrapper<Place>>()->Data();
            EXPECT_EQ(place.stage, each.stage);
            EXPECT_EQ(TakeFailureReasons(), each.reasons);
            EXPECT_EQ(FileNames(_folder).size(), each.copies.size()) << "nothing is written back";
        }
    }
}

/// Notes the threads that its hooks ran on, and refuses to decode "explode" by raising.
class ThreadNoteWrapper final : public AsyncDataWrapper<Note> {
public:
    // The worker calls the overrides below and uses the mutex and the list. Those members are
    // destroyed before the base class's destructor runs, so the load has to be over here already.
    ~ThreadNoteWrapper() override { WaitForLoad(); }

    std::vector<std::thread::id> HookThreads() {
        const std::scoped_lock lock(_mutex);
        return _threads;
    }

private:
    std::optional<Note> TryDeserialize(ByteView bytes) override {
        Mark();
        const auto note = AsyncDataWrapper::TryDeserialize(bytes);
        // Raising differs from returning nothing: an empty result sends the walk to the copy
        // before, while this must reach whoever asks for the data.
        if (note && note->text == "explode") throw std::runtime_error("exploded");
        return note;
    }
    void ValidateDataAfterRead(Note& note) override {
        Mark();
        note.text += ", validated";
    }
    Note OnReadFailed(const DeserializationResult<Note>&) override {
        Mark();
        return {"lost"};
    }
    // Hooks run on the worker while the test reads the list from its own thread, hence the lock.
    void Mark() {
        const std::scoped_lock lock(_mutex);
        _threads.push_back(std::this_thread::get_id());
    }

    std::mutex _mutex;
    std::vector<std::thread::id> _threads;
};

TEST_F(DataWrapper, TheAsyncWrapperDecodesAheadOnAWorkerAndForgetsThatOnDelete) {
    const auto onMainThread = [](const std::vector<std::thread::id>& threads) {
        return std::ranges::count(threads, std::this_thread::get_id());
    };
    const struct {
        Strings copies;
        const char* text;
    } cases[] = {{{Encoded("old"), Encoded("new")}, "new, validated"},
                 {{Encoded("old"), "garbled"}, "old, validated"},
                 {{"garbled", "garbled"}, "lost"}};
    for (const auto& each : cases) {
        Wipe();
        for (size_t id = 0; id < each.copies.size(); ++id) Plant(fmt::format("{:02}", id), each.copies[id]);
        const auto wrapper = Make<ThreadNoteWrapper>();
        EXPECT_EQ(wrapper->Data().text, each.text);
        // There is at least a decode, then a validation or the failed-read hook, so the zero below
        // cannot come from hooks that never ran.
        EXPECT_GE(wrapper->HookThreads().size(), 2u) << each.text;
        // The data is asked for on the main thread, which has to wait for the worker rather than
        // decode by itself.
        EXPECT_EQ(onMainThread(wrapper->HookThreads()), 0) << each.text;
    }
    TakeFailureReasons();

    Wipe();
    Plant("00", Encoded("explode"));
    EXPECT_THROW(Make<ThreadNoteWrapper>()->Data(), std::runtime_error);

    // The copy with explode is still on disk, and this wrapper may already be loading it. After
    // the delete that result must be dropped, so the text is blank.
    const auto wrapper = Make<AsyncDataWrapper<Note>>();
    wrapper->Delete();
    EXPECT_EQ(wrapper->Data().text, "");
    // Without a file, the record is made where it is first asked for.
    const auto fresh = Make<ThreadNoteWrapper>();
    EXPECT_EQ(fresh->Data().text, "");
    EXPECT_TRUE(fresh->HookThreads().empty());
}

// As for the storage's own read of a copy that the system refuses (see IOTest): the wrapper, lazy or not, gives the
// record of a file without a usable copy, keeps nothing of it for the run, and the next start reads it whole.
TEST_F(DataWrapper, ARecordWithACopyThatTheSystemRefusesIsKeptAsItWasForTheRun) {
    // The planted copies are 00 oldest, 01 older and 02 latest. The first case refuses the newest
    // itself; the second comes to the refused one only after the newest fails to decode.
    const struct {
        std::string latest;
        const char* refused;
        const char* kept;
    } cases[] = {
        {Encoded("latest"), "back02", "latest, validated"},
        // The latest does not decode and the one before it is refused: the oldest does not stand in for it.
        {"garbled", "back01", "older, validated"},
    };
    for (const bool isAsync : {false, true}) {
        for (const auto& each : cases) {
            SCOPED_TRACE(testing::Message() << (isAsync ? "async " : "lazy ") << each.refused);
            Wipe();
            // A new storage for each case, as a record once held stays held for the run and would
            // spoil the next case.
            Open();
            Plant("00", Encoded("oldest"));
            Plant("01", Encoded("older"));
            Plant("02", each.latest);
            std::map<std::string, Bytes> before;
            for (const std::string& name : FileNames(_folder))
                before[name] = core::File::ReadAllBytes(_folder + "/" + name);
            int held = 0;
            Io().RecordHeld.Subscribe(this, [&](const std::string&) { ++held; });

            std::unique_ptr<DataWrapperBase<Note>> wrapper;
            {
                // In place before the wrapper is made, as the async one reads ahead; it ends with
                // the block, once the data has been asked for and the load is over.
                const test::FileFault fault({.kind = test::FileFault::Kind::FailAlways,
                                             .operation = core::FileOperation::Read,
                                             .pathContains = each.refused,
                                             .errorCode = EACCES});
                if (isAsync) {
                    wrapper = Make<ThreadNoteWrapper>();
                } else {
                    wrapper = Make();
                }
                EXPECT_THAT(wrapper->Data().text, testing::StartsWith("lost"));
            }
            // The fault is gone by now, so these calls are turned away because the record is held,
            // not because the system refuses them. Were one let through, it would overwrite or
            // delete copies that may be good.
            wrapper->Data().text = "won while held";
            EXPECT_FALSE(wrapper->Write().IsSuccess());
            wrapper->WriteAsync();
            wrapper->Delete();
            RunFrames();
            EXPECT_EQ(held, 1);
            std::map<std::string, Bytes> after;
            for (const std::string& name : FileNames(_folder))
                after[name] = core::File::ReadAllBytes(_folder + "/" + name);
            // Names and contents are compared, so an added, missing or changed copy would show.
            EXPECT_EQ(after, before);
            wrapper.reset();

            // Opening the storage again stands for the next start. With the refusal gone the first
            // case reads its latest copy; in the second that one is still garbled, so older is
            // read.
            Open();
            EXPECT_EQ(Make()->Data().text, each.kept) << "at the next start";
            // The second case reports its fallback; taken here, the reasons do not linger into the
            // next round.
            TakeFailureReasons();
        }
    }
}

}  // namespace
}  // namespace veltrix::storage
