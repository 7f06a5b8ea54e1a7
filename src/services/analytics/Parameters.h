#pragma once

namespace Analytics {

/// Names of event parameters. Only EventTimestamp (every event), Placement (ad events),
/// FailReason (ad failures) and AppsflyerDeviceId (the install) are ever sent.
struct Parameters {
  static constexpr const char* FirstDebugParam = "first_debug_para";
  static constexpr const char* SecondDebugParam = "second_debug_param";
  static constexpr const char* EventTimestamp = "event_timestamp";
  static constexpr const char* DeviceOs = "device_os";
  static constexpr const char* Device_idfa = "device_IDFA";
  static constexpr const char* DeviceModel = "device_model";
  static constexpr const char* AppVersion = "app_version";
  static constexpr const char* OpenTimestamp = "open_timestamp";
  static constexpr const char* Placement = "placement";
  static constexpr const char* Country = "country";
  static constexpr const char* FailReason = "fail_reason";
  static constexpr const char* AppsflyerDeviceId = "appsflyer_device_id";
};

}  // namespace Analytics
