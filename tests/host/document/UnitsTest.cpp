/*
 * Checks how stored values are turned into text with a unit, and that a change of unit or number
 * format takes effect at once and is announced.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "ZOREvents.h"
#include "ZORUnits.h"

namespace {

// From a value as a measure holds it.
std::string Shown(std::string_view magnitudeName, double stored) {
  const ZORIRhuMagnitude_var magnitude = ZORParmDictionary::FindMagnitude(magnitudeName);
  return ZORRhuNumbersDisplay::Show(magnitude, magnitude->StorageUnit()->ConvertToMKS(stored));
}

TEST(UnitsTest, ValuesAreRoundedToTheDecimalsOfTheirMagnitude) {
  EXPECT_EQ(Shown("LENGTH", 250), "250mm");
  EXPECT_EQ(Shown("LENGTH", 5 * std::numbers::pi), "15.708mm");
  // The value rounds to zero, and the minus sign must go with it.
  EXPECT_EQ(Shown("LENGTH", -0.0001), "0mm");
  EXPECT_EQ(Shown("ANGLE", -30.5), "-30.5deg");
  // Areas and volumes are stored in metres: 0.0002 square metres are 200 square millimetres.
  EXPECT_EQ(Shown("AREA", 0.0002), "200mm2");
  EXPECT_EQ(Shown("VOLUME", 6e-6), "6000mm3");
}

TEST(UnitsTest, AChoiceAppliesAtOnceAndIsAnnounced) {
  const ZORIRhuMagnitude_var length = ZORParmDictionary::FindMagnitude("LENGTH");
  const ZORIRhuMagnitude_var time = ZORParmDictionary::FindMagnitude("TIME");
  ZOREventSubscriber listener;
  int heard = 0;
  // The listener is attached to TIME while the changes are made to LENGTH and to a general
  // setting, so announcements must reach other magnitudes too. The refused "deg" is not announced,
  // which leaves three.
  AddCallback(&listener, time, time->GetNotificationEvent(), [&](const ZOREvent&) { ++heard; });

  EXPECT_FALSE(ZORRhuNumbersDisplay::SetDisplayUnit(length, "deg"));
  EXPECT_TRUE(ZORRhuNumbersDisplay::SetDisplayUnit(length, "in"));
  ZORRhuNumbersDisplay::SetRWDecimalsNbProperty(length, 2);
  ZORRhuNumbersDisplay::SetShowTrailingZerosProperty(true);
  EXPECT_EQ(Shown("LENGTH", 50.8), "2.00in");
  EXPECT_EQ(Shown("ANGLE", 60), "60.000deg");
  EXPECT_EQ(heard, 3);
}

}  // namespace
