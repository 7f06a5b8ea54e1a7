/*
 * Reads the machine's product name from Linux's sysfs.
 */
#include "app/support/DeviceModel.h"

#include <fstream>

namespace Support {

std::string DeviceModel() {
  std::ifstream file("/sys/devices/virtual/dmi/id/product_name");
  std::string model;
  // If the file did not open, this leaves model empty and the fallback is returned.
  std::getline(file, model);
  while (!model.empty() && (model.back() == ' ' || model.back() == '\r')) model.pop_back();
  return model.empty() ? "Unknown device" : model;
}

}  // namespace Support
