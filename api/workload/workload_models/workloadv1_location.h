// A place where the platform runs workloads.
#pragma once

#include <string>

#include "api/workload/workload_models/api.h"

namespace workload_models {

// Describes a place from continent down to city, mostly as pairs of a name and a code, together
// with its coordinates and a status. Workloadv1Instance holds it as an optional, so an instance
// without a place has no record rather than a blank one. Names and codes are independent texts,
// and nothing here checks that they agree.
struct Workloadv1Location {
  std::string City{};
  std::string CityCode{};
  std::string Continent{};
  std::string ContinentCode{};
  std::string Country{};
  std::string CountryCode{};
  // 0 is both the default and a real coordinate on the equator, so it doesn't show that the
  // latitude is missing. Equality is the plain comparison of doubles: no tolerance, and a NaN
  // makes a record unequal even to itself.
  double Latitude{};
  double Longitude{};
  std::string Name{};
  std::string Region{};
  std::string RegionCode{};
  // Free text here, unlike the phases, which have enumeration types.
  std::string Status{};
  std::string Subdivision{};
  std::string SubdivisionCode{};

  static const oa::Table& Fields() {
    static const oa::Table table("Workloadv1Location",
                                 {
                                     {"city", &Workloadv1Location::City},
                                     {"cityCode", &Workloadv1Location::CityCode},
                                     {"continent", &Workloadv1Location::Continent},
                                     {"continentCode", &Workloadv1Location::ContinentCode},
                                     {"country", &Workloadv1Location::Country},
                                     {"countryCode", &Workloadv1Location::CountryCode},
                                     {"latitude", &Workloadv1Location::Latitude},
                                     {"longitude", &Workloadv1Location::Longitude},
                                     {"name", &Workloadv1Location::Name},
                                     {"region", &Workloadv1Location::Region},
                                     {"regionCode", &Workloadv1Location::RegionCode},
                                     {"status", &Workloadv1Location::Status},
                                     {"subdivision", &Workloadv1Location::Subdivision},
                                     {"subdivisionCode", &Workloadv1Location::SubdivisionCode},
                                 });
    return table;
  }
  bool operator==(const Workloadv1Location&) const = default;
};

}  // namespace workload_models
