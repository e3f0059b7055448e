/*
 * Gives every upgradable value a fixed number, grouped so that the range of an id tells whose
 * property it is.
 */
#pragma once

namespace game {

// Ids of the upgradable values: building properties below 30000, device properties 30000-39999, zone properties
// 40001-44999, park-wide properties above 44999.
enum class PropertyIdEnum : int {
    // Lies below 30000 like the building ids, so a range test alone would take it for a building
    // property.
    None = 0,
    LineDuration = 27000,
    LineNum = 27001,
    LeaseDuration = 27010,
    LeaseLineNum = 27011,
    ParkContainNum = 27020,
    BeltSpeed = 27030,
    BeltGuestNum = 27031,
    BeltGuestUnitPrice = 27032,
    BeltGuestMaxStoreCoin = 27033,
    CableCarSpeed = 27050,
    CableNum = 27051,
    CableGuestUnitPrice = 27052,
    CableMaxStoreCoin = 27053,
    SnowSculptureTickedPrice = 27060,
    SnowSculptureGuestNum = 27061,
    SnowSculptureStoreCoin = 27062,
    PlaySnowZonePrice = 27070,
    PlaySnowZoneSkiRingNum = 27071,
    // Sits in the device range in spite of its prefix; the other Public ids are park-wide ones
    // above 45000.
    PublicGenGuestSpeed = 36000,
    TicketPriceIncreasePercent = 36001,
    MascotMaxClickCount = 36002,
    MaxStoreCoin = 36003,
    MaxStorePraiseValue = 36004,
    SellPrice = 36010,
    CommonUseDuration = 36011,
    DeviceNum = 36012,
    IncreaseLeasePrice = 36013,
    ZoneProvideTicketPrice = 40001,
    PublicTicketPrice = 45001,
    PublicParkContainGuestNum = 45002,
    PublicLeasePrice = 45003,
    NeedExp = 45004,
    EnoughExp = 45005,
    GetExp = 45006,
};

}  // namespace game
