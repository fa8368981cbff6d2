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

TEST(ObjectModel, TheErrorFrameStopsHostErrorsOnly) {
  EXPECT_EQ(Attempt([] { return 3; }), 3);
  EXPECT_FALSE(Attempt([]() -> int { throw ZORError("expected"); }));
  EXPECT_THROW(Attempt([] { throw std::logic_error("a fault"); }), std::logic_error);
}

TEST(Events, ASubscriptionEndsWithItsSubscriberOrWhenRemovedDuringADispatch) {
  ZORBaseUnknown publisher;
  ZORBaseUnknown first;
  ZORBaseUnknown second;
  std::string calls;
  AddCallback(MakeRef<ZORBaseUnknown>(), &publisher, "Ping", [&](auto&) { calls += "dead "; });
  AddCallback(&first, &publisher, "Pong", [&](auto&) { calls += "other "; });
  AddCallback(&first, &publisher, "Ping", [&](auto&) {
    calls += "first ";
    RemoveSubscriberCallbacks(&second, &publisher);
    AddCallback(&first, &publisher, "Ping", [&](auto&) { calls += "late "; });
  });
  AddCallback(&second, &publisher, "Ping", [&](auto&) { calls += "second "; });
  Dispatch(&publisher, "Ping");
  EXPECT_EQ(calls, "first ");
}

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
  EXPECT_EQ(path.NextFatherElement(), leaf.Get());
  EXPECT_EQ(path.NextChildElement(), leaf.Get());
  EXPECT_EQ(path.NextChildElement(), nullptr);
  EXPECT_EQ(path.SearchObject("ICounter").Get(), middle.Get());

  const auto clone = path.Clone();
  clone->RemoveElement(middle);
  EXPECT_TRUE(clone->Search<ICounter>() == root);
  EXPECT_EQ(path.GetSize(), 3);
}

}  // namespace
