/*
 * Lets control scripts run against the locomotive and doors interfaces with results that show at
 * once, without running frames. Both classes are components, so they can sit on scene objects like
 * the real parts. State lives in public fields: a test presets them before the control runs, or
 * reads them afterwards to see what was written. Toggles and door operations also append their
 * name to a calls list, which shows order and repetition. Locomotive members that these tests do
 * not follow return constants, null or empty lists and ignore what is written to them.
 */
#pragma once
// Recording stand-ins for the driving-control tests: a locomotive with plain fields and no
// speed model (so what a control writes stays visible), and a doors controller that keeps
// its door states and writes every call to a journal.
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "railway/ILocomotive.h"
#include "support/QuietLocomotive.h"
#include "railway/IRailwayVehicle.h"
#include "railway/ITrainDoorsController.h"

namespace testing_support {

class LocomotiveDouble : public engine::Component,
                         public QuietLocomotive,
                         public RailroadSystem::IRailwayVehicle {
public:
    // Plain state the controls write; no rule rewrites it.
    bool enginesOn = false;
    // Kept exactly as written, with no clamping: a control that writes 1.5 leaves 1.5 here.
    float acceleration = 0;
    // Independent of brake: changing either one leaves the other alone.
    bool automaticBrakes = false;
    float brake = 0;
    bool emergencyBrakes = false;
    // Writing the field directly skips the sign rule that the MaxSpeed setter applies.
    float maxSpeed = 70;
    RailroadSystem::SpeedUnits speedUnit = RailroadSystem::SpeedUnits::kph;
    // Signed, and set by the test, since nothing in this class changes it. Its sign alone decides
    // LocalDirection().
    float kph = 0;
    RailroadSystem::TrainType trainType = RailroadSystem::TrainType::SplineBased;
    // Operation calls, by name, in order.
    std::vector<std::string> calls;

    bool EnginesOn() const override { return enginesOn; }
    // Leaves no entry in calls, unlike ToggleEngine(), so a test can tell an explicit switch from
    // a toggle.
    void EnginesOn(bool on) override { enginesOn = on; }
    float Acceleration() const override { return acceleration; }
    void Acceleration(float a) override { acceleration = a; }
    // The three rates are constants, and their setters drop the value, so a control cannot alter
    // them.
    float AccelerationRate() const override { return 5; }
    void AccelerationRate(float) override {}
    float BrakingDecelerationRate() const override { return 5; }
    void BrakingDecelerationRate(float) override {}
    float InertiaDecelerationRate() const override { return 3; }
    void InertiaDecelerationRate(float) override {}
    bool AutomaticBrakes() const override { return automaticBrakes; }
    void AutomaticBrakes(bool on) override { automaticBrakes = on; }
    float Brake() const override { return brake; }
    void Brake(float b) override { brake = b; }
    bool EmergencyBrakes() const override { return emergencyBrakes; }
    void EmergencyBrakes(bool on) override { emergencyBrakes = on; }
    float MaxSpeed() const override { return maxSpeed; }
    // Stores the magnitude, so -50 is kept as 50.
    void MaxSpeed(float s) override { maxSpeed = s < 0 ? -s : s; }
    RailroadSystem::SpeedUnits SpeedUnit() const override { return speedUnit; }
    // Changes the stored unit only; neither kph nor maxSpeed is converted.
    void SpeedUnit(RailroadSystem::SpeedUnits u) override { speedUnit = u; }
    float Speed_MPS() const override { return kph; }
    float Speed_KPH() const override { return kph; }
    // Converts by way of metres per second: 36 kph is 10 m/s, which gives about 22.37 mph.
    float Speed_MPH() const override { return kph / 3.6f * 2.23694f; }
    // Overrides the interface's accessor with the component's own. The qualified name is needed,
    // because an unqualified call would call this method again without end.
    engine::SceneObject& sceneObject() const override { return engine::Component::sceneObject(); }
    std::vector<engine::SceneObject*> ConnectedWagons() const override { return {}; }
    // The light, horn and bell calls keep no state, so the calls list is their only trace.
    void ToggleLights() override { calls.push_back("ToggleLights"); }
    void ToggleInternalLights() override { calls.push_back("ToggleInternalLights"); }
    void Honk() override { calls.push_back("Honk"); }
    void ToogleBell() override { calls.push_back("ToogleBell"); }
    // Records the call, then flips the flag. Two calls leave enginesOn where it began but add two
    // entries, so a double toggle stays visible.
    void ToggleEngine() override {
        calls.push_back("ToggleEngine");
        enginesOn = !enginesOn;
    }
    // Flips only its own flag; brake and automaticBrakes keep their values.
    void ToggleEmergencyBrakes() override {
        calls.push_back("ToggleEmergencyBrakes");
        emergencyBrakes = !emergencyBrakes;
    }
    void UpdateDoorController() override { calls.push_back("UpdateDoorController"); }
    // Wagon and route operations do nothing and are not recorded, so a test cannot detect them
    // here.
    void AddWagons(const std::vector<engine::SceneObject*>&) override {}
    void RemoveAllWagons() override {}
    void CalculateWagonsPositions() override {}
    void CalculateWagonsPositions(const std::vector<engine::Ref<Splines::Spline>>&) override {}
    void AssignRoute(const RailroadSystem::Route&, float) override {}

    // Code that reads the vehicle parts below gets null for single objects and empty lists for
    // groups, so it must cope with both.
    engine::SceneObject* JointAnchor() const override { return nullptr; }
    void JointAnchor(engine::SceneObject*) override {}
    engine::SceneObject* FrontJoint() const override { return nullptr; }
    void FrontJoint(engine::SceneObject*) override {}
    engine::SceneObject* BackJoint() const override { return nullptr; }
    void BackJoint(engine::SceneObject*) override {}
    std::vector<engine::Ref<RailroadSystem::TrainWheel_v3>> Wheels() const override { return {}; }
    void Wheels(std::vector<engine::Ref<RailroadSystem::TrainWheel_v3>>) override {}
    engine::AudioSource* WheelsSFX() const override { return nullptr; }
    void WheelsSFX(engine::AudioSource*) override {}
    engine::AudioSource* BrakesSFX() const override { return nullptr; }
    void BrakesSFX(engine::AudioSource*) override {}
    engine::AudioSource* WagonConnectionSFX() const override { return nullptr; }
    void WagonConnectionSFX(engine::AudioSource*) override {}
    std::vector<engine::Ref<RailroadSystem::RailSensor>> Sensors() const override { return {}; }
    void Sensors(std::vector<engine::Ref<RailroadSystem::RailSensor>>) override {}
    std::vector<engine::Ref<engine::Light>> ExternalLights() const override { return {}; }
    void ExternalLights(std::vector<engine::Ref<engine::Light>>) override {}
    std::vector<engine::Ref<engine::Light>> InternalLights() const override { return {}; }
    void InternalLights(std::vector<engine::Ref<engine::Light>>) override {}
    RailroadSystem::TrainType TrainType() const override { return trainType; }
    // Reduces the signed speed to a direction: -12 gives -1, 0 gives 0 and 40 gives 1.
    int LocalDirection() const override { return kph > 0 ? 1 : (kph < 0 ? -1 : 0); }
    float CouplersDistance() const override { return 0; }
};

// Door flags change within the call, with no opening time, and may be preset by a test. Cabin
// doors are handled one by one, while opening the passenger doors depends on side.
class DoorsDouble : public engine::Component, public RailroadSystem::ITrainDoorsController {
public:
    // Read by OpenPassengersDoors(); the default opens both sides.
    RailroadSystem::StationDoorDirection side = RailroadSystem::StationDoorDirection::BothSides;
    bool cabinLeft = false, cabinRight = false, passengerLeft = false, passengerRight = false;
    std::vector<std::string> calls;

    RailroadSystem::StationDoorDirection StationDoorDirection() const override { return side; }
    void StationDoorDirection(RailroadSystem::StationDoorDirection d) override {
        calls.push_back("StationDoorDirection");
        side = d;
    }
    bool CabinLeftDoorOpen() const override { return cabinLeft; }
    bool CabinRightDoorOpen() const override { return cabinRight; }
    bool PassengerLeftDoorOpen() const override { return passengerLeft; }
    bool PassengerRightDoorOpen() const override { return passengerRight; }
    void OpenCabinDoorLeft() override { note("OpenCabinDoorLeft", cabinLeft, true); }
    void OpenCabinDoorRight() override { note("OpenCabinDoorRight", cabinRight, true); }
    void CloseCabinDoorLeft() override { note("CloseCabinDoorLeft", cabinLeft, false); }
    void CloseCabinDoorRight() override { note("CloseCabinDoorRight", cabinRight, false); }
    // Each test excludes the opposite side: Left opens only the left doors, Right only the right,
    // and BothSides passes both tests. Nothing is closed here, so opening Left and then Right
    // leaves both open.
    void OpenPassengersDoors() override {
        calls.push_back("OpenPassengersDoors");
        if (side != RailroadSystem::StationDoorDirection::Right) passengerLeft = true;
        if (side != RailroadSystem::StationDoorDirection::Left) passengerRight = true;
    }
    // The side must be stored first, because the call below reads it. It stays in force for later
    // calls without an argument. Writing the field directly leaves just one entry,
    // "OpenPassengersDoors", in calls.
    void OpenPassengersDoors(RailroadSystem::StationDoorDirection d) override {
        side = d;
        OpenPassengersDoors();
    }
    // Closes both sides whatever side holds.
    void ClosePassengersDoors() override {
        calls.push_back("ClosePassengersDoors");
        passengerLeft = passengerRight = false;
    }
    void ClosePassengersLeftDoors() override { note("ClosePassengersLeftDoors", passengerLeft, false); }
    void ClosePassengersRightDoors() override { note("ClosePassengersRightDoors", passengerRight, false); }
    void UpdateWagonsDoorsControllers() override { calls.push_back("UpdateWagonsDoorsControllers"); }

private:
    // Takes the door flag by reference, so one helper serves all single-door calls. The entry is
    // added even when the door is already in the requested state, which keeps redundant calls
    // visible.
    void note(const char* call, bool& door, bool open) {
        calls.push_back(call);
        door = open;
    }
};

}  // namespace testing_support
