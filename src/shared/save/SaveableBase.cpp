/*
 * Turns a record into its save text and applies such text back, leaving the fields to the derived
 * type's WriteFields and ReadFields.
 */
#include "shared/save/SaveableBase.h"

#include "engine/data/TypedReadContext.h"
#include "engine/data/ValueCodec.h"
#include "shared/save/SaveJson.h"

namespace QuorlinCommon::SaveSystem {

std::string SaveableBase::SerializeData() const {
  Json document = Json::object();
  // Goes in before the fields: the document keeps insertion order, so the tag leads the file.
  Engine::TypedJson::Detail::AppendMember(document, std::string(Engine::TypedJson::kTypeMember), GetSerializedType().Tag());
  WriteFields(document);
  return SaveJson::Format(document);
}

ReadReport SaveableBase::DeserializeData(std::string_view text) {
  ReadReport report;
  std::optional<Json> document = SaveJson::Parse(text, report.reason);
  if (!document) return report;
  // `[1]` parses but is refused here as "array", before any field changes.
  if (!document->is_object()) {
    report.reason = std::string("the file holds a JSON ") + document->type_name() + ", not an object";
    return report;
  }
  report.readable = true;
  ReadContext context;
  ReadFields(*document, context);
  report.issues = context.Issues();
  report.issueCount = context.IssueCount();
  return report;
}

}  // namespace QuorlinCommon::SaveSystem
