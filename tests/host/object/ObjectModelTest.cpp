/*
 * Checks the object model: interfaces given to objects by extensions, object lifetime, events,
 * delayed destruction and paths. Extend ties an implementation to a type name, and a Thing takes
 * its type name at run time, so objects of one class can answer for different interfaces. The
 * entries are shared by the tests, some made by the two constants and others inside a test, which
 * therefore uses type names of its own. Objects are often queried both before and after a change,
 * to show that an answer keeps up with it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZORCommand.h"
#include "ZORDictionary.h"
#include "ZORError.h"
#include "ZORPathElement.h"

namespace {

class ICounter : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ICounter)
  virtual int Next() = 0;
};

class INamed : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(INamed)
};

// The count lives in the extension, so a second call that gives 2 proves that the same extension
// object was met again.
class Counter : public ICounter {
  ZOR_CLASS(Counter, ZORBaseUnknown)
  int Next() override { return ++count_; }

 private:
  int count_ = 0;
};

class Thing : public INamed {
  ZOR_CLASS(Thing, ZORBaseUnknown)
  explicit Thing(std::string_view lateType) { SetLateType(lateType); }
};

const auto counterEntry = Extend<Counter, ICounter>("Countable");
ZORMetaClass* const derivedType = DeclareLateType("DerivedCountable", "Countable");

TEST(ObjectModel, AnExtensionIsInheritedLastsAndSharesTheIdentityOfItsObject) {
  const auto before = ZORBaseUnknown::LiveCount();
  ZORVar<ICounter> counter;
  ZORWeak<Thing> watched;
  {
    const auto thing = MakeRef<Thing>("DerivedCountable");
    watched = thing;
    EXPECT_EQ(ZORVar<ICounter>(thing)->Next(), 1);
    // After the block the extension is all that is held, yet the Thing must live on with it:
    // watched still answers below, until counter is cleared.
    counter = thing;
    EXPECT_TRUE(counter == thing);
    EXPECT_FALSE(ZORVar<ICounter>(MakeRef<Thing>("Other")));
  }
  EXPECT_EQ(counter->Next(), 2);
  EXPECT_TRUE(ZORVar<INamed>(counter));
  EXPECT_EQ(counter->GetImpl()->IsA(), "DerivedCountable");
  EXPECT_TRUE(watched->IsAKindOf("Countable") && watched->IsAKindOf("Thing"));

  counter = nullptr;
  EXPECT_FALSE(watched);
  EXPECT_EQ(ZORBaseUnknown::LiveCount(), before);
}

class ISized : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ISized)
  virtual int Size() = 0;
};

class Sizer : public ISized {
  ZOR_CLASS(Sizer, ZORBaseUnknown)
  int Size() override { return 7; }
};

class LaterSizer : public ISized {
  ZOR_CLASS(LaterSizer, ZORBaseUnknown)
  int Size() override { return 8; }
};

class EnteredSizer : public ISized {
  ZOR_CLASS(EnteredSizer, ZORBaseUnknown)
  int Size() override { return 9; }
};

int SizeOf(ZORBaseUnknown& object) {
  // 0 stands for no interface; the sizes 7, 8 and 9 tell which extension answered.
  auto* sized = object.As<ISized>();
  return sized != nullptr ? sized->Size() : 0;
}

// Each step gives the interface to an object that was asked for it in vain before, as a library
// loaded later does, or the host once an object is typed.
TEST(ObjectModel, AQueryThatFailedAnswersOnceTheDictionaryOrTheTypeGivesTheInterface) {
  Extend<Sizer, ISized>("Sized");
  Thing typedLater("Unsized");
  Thing ofALaterBase("SizedThroughALaterBase");
  Thing extendedLater("SizedByALaterExtension");
  Thing enteredLater("SizedByALaterEntry");
  // Asking twice puts a remembered failure, if one is kept, to use before the type or the
  // dictionary changes.
  for (Thing* thing : {&typedLater, &ofALaterBase, &extendedLater, &enteredLater}) {
    EXPECT_EQ(SizeOf(*thing), 0);
    EXPECT_EQ(SizeOf(*thing), 0);
  }

  typedLater.SetLateType("Sized");
  EXPECT_EQ(SizeOf(typedLater), 7);
  // The object carried this type name before the name was given a base.
  DeclareLateType("SizedThroughALaterBase", "Sized");
  EXPECT_EQ(SizeOf(ofALaterBase), 7);
  Extend<LaterSizer, ISized>("SizedByALaterExtension");
  EXPECT_EQ(SizeOf(extendedLater), 8);

  // Done in two stages: the tie to the type gives no interface by itself, and the entry with its
  // factory then adds it.
  EnteredSizer::MetaObject()->SetExtensionOf(fct_FindMetaObject("SizedByALaterEntry"));
  EXPECT_EQ(SizeOf(enteredLater), 0) << "an extension that gives no interface yet";
  ZORFillDictionary(EnteredSizer::MetaObject(), ISized::MetaObject(),
                    []() -> ZORBaseUnknown* { return new EnteredSizer; });
  EXPECT_EQ(SizeOf(enteredLater), 9);
}

// Asks itself for `INamed` while it is made, before the class that gives it is.
class AsksWhileMade : public virtual ZORBaseUnknown {
 public:
  // While this constructor runs the object is still an AsksWhileMade, whatever class is being
  // built, so the query fails and that result is stored.
  AsksWhileMade() : namedWhileMade(As<INamed>() != nullptr) {}
  bool namedWhileMade;
};

class NamedLater : public AsksWhileMade, public INamed {
  ZOR_CLASS(NamedLater, ZORBaseUnknown)
};

// Its interfaces stand elsewhere from its `ZORBaseUnknown` than those of `NamedLater`.
class CountedAndNamed : public AsksWhileMade, public Counter, public INamed {
  ZOR_CLASS(CountedAndNamed, ZORBaseUnknown)
  double padding = 0;
};

TEST(ObjectModel, ACastThatFailedForOneClassOrStageOfConstructionHoldsForNoOther) {
  AsksWhileMade unnamed;
  EXPECT_FALSE(unnamed.namedWhileMade);
  EXPECT_EQ(unnamed.As<INamed>(), nullptr);
  NamedLater named;
  CountedAndNamed counted;
  // The second round repeats the queries once successes and failures have both been answered. The
  // casts compare addresses, so an offset found for one class and applied to another would show.
  for (int round = 0; round < 2; ++round) {
    EXPECT_FALSE(named.namedWhileMade || counted.namedWhileMade);
    EXPECT_EQ(named.As<INamed>(), static_cast<INamed*>(&named));
    EXPECT_EQ(named.As<ICounter>(), nullptr);
    EXPECT_EQ(counted.As<INamed>(), static_cast<INamed*>(&counted));
    EXPECT_EQ(counted.As<ICounter>(), static_cast<ICounter*>(&counted));
    EXPECT_EQ(counted.As<Counter>(), static_cast<Counter*>(&counted));
  }

  // An extension answers for its object, and its object for it.
  Thing countable("Countable");
  ICounter* counter = countable.As<ICounter>();
  ASSERT_NE(counter, nullptr);
  // The extension finds INamed on the Thing it extends; ISized is given by neither of them.
  EXPECT_EQ(counter->As<INamed>(), static_cast<INamed*>(&countable));
  EXPECT_EQ(counter->As<ISized>(), nullptr);
  EXPECT_EQ(countable.As<ICounter>(), counter);
}

TEST(ObjectModel, TheErrorFrameStopsHostErrorsOnly) {
  EXPECT_EQ(Attempt([] { return 3; }), 3);
  // A ZORError turns into an empty result, whereas the logic_error below passes through to the
  // caller.
  EXPECT_FALSE(Attempt([]() -> int { throw ZORError("expected"); }));
  EXPECT_THROW(Attempt([] { throw std::logic_error("a fault"); }), std::logic_error);
}

TEST(Events, ASubscriptionEndsWithItsSubscriberOrWhenRemovedDuringADispatch) {
  ZORBaseUnknown publisher;
  ZORBaseUnknown first;
  ZORBaseUnknown second;
  std::string calls;
  // The subscriber is a temporary that dies at the end of this statement, so its callback must not
  // run.
  AddCallback(MakeRef<ZORBaseUnknown>(), &publisher, "Ping", [&](auto&) { calls += "dead "; });
  AddCallback(&first, &publisher, "Pong", [&](auto&) { calls += "other "; });
  AddCallback(&first, &publisher, "Ping", [&](auto&) {
    calls += "first ";
    // Alters the subscriptions during their own dispatch: second is dropped before its turn, and
    // the callback added next is not called in this round.
    RemoveSubscriberCallbacks(&second, &publisher);
    AddCallback(&first, &publisher, "Ping", [&](auto&) { calls += "late "; });
  });
  AddCallback(&second, &publisher, "Ping", [&](auto&) { calls += "second "; });
  Dispatch(&publisher, "Ping");
  EXPECT_EQ(calls, "first ");
}

// Logs its bare name when prepared and the name after a tilde when destroyed, so one string shows
// the order of both phases. The string must outlive the command.
class LoggedCommand : public ZORCommand {
 public:
  LoggedCommand(std::string name, std::string& log) : ZORCommand(nullptr, name), log_(log) {}
  ~LoggedCommand() override { log_ += "~" + GetName(); }
  void PrepareDestruction() override { log_ += GetName(); }

 private:
  std::string& log_;
};

TEST(Commands, AllArePreparedBeforeAnyIsDestroyedAndALapsedRequestIsDropped) {
  std::string log;
  auto* panel = new LoggedCommand("p", log);
  panel->RequestDelayedDestruction();
  panel->RequestDelayedDestruction();
  (new LoggedCommand("c", log))->RequestDelayedDestruction();
  // Nothing else holds x, so it dies at the end of this statement: its tilde entry comes first and
  // it is not prepared. The panel asked twice, yet is prepared and destroyed once.
  MakeRef<LoggedCommand>("x", log)->RequestDelayedDestruction();
  ZORCommand::RunDelayedDestructions();
  EXPECT_EQ(log, "~xpc~p~c");
}

TEST(Paths, TheCursorTurnsOnTheSameElementAndASearchStartsAtTheLeaf) {
  const auto root = MakeRef<Thing>("Countable");
  const auto middle = MakeRef<Thing>("Countable");
  const auto leaf = MakeRef<Thing>("Other");
  const ZORPathElement path({root, ZORVar<ICounter>(middle), leaf});
  path.InitToLeafElement();
  // The first step up gives the leaf itself, and turning round gives it again; below it there is
  // nothing, hence null.
  EXPECT_EQ(path.NextFatherElement(), leaf.Get());
  EXPECT_EQ(path.NextChildElement(), leaf.Get());
  EXPECT_EQ(path.NextChildElement(), nullptr);
  // The leaf is no counter, so the search meets middle first. Middle entered the path through its
  // extension and comes back as the object itself.
  EXPECT_EQ(path.SearchObject("ICounter").Get(), middle.Get());

  const auto clone = path.Clone();
  // Removing from the clone must leave the path with its 3 elements.
  clone->RemoveElement(middle);
  EXPECT_TRUE(clone->Search<ICounter>() == root);
  EXPECT_EQ(path.GetSize(), 3);
}

}  // namespace
