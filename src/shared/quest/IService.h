#pragma once

namespace QuorlinCommon::Quest {

/// A quest service its host starts and ends (the host owns the calls; nothing else makes them).
class IService {
 public:
  virtual ~IService() = default;
  virtual void Initialize() = 0;
  virtual void Dispose() = 0;
};

}  // namespace QuorlinCommon::Quest
