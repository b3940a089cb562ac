#pragma once

#include "base/world.h"

namespace sandbox {

enum class KycItem { Address, Pan, Bank };
enum class KycStatus { ToDo = 0, Pending = 1, Verified = 2, Rejected = 3 };

/// What is kept of a document. Its photos are looked at and dropped.
struct Document {
    QString number;
    QString bankName = {};
    QString ifsc = {};
};

struct KycEntry {
    KycStatus status = KycStatus::ToDo;
    Document document;
    QString comment;
};

constexpr Time kycReviewTime = 30;

KycEntry kycEntry(const World& world, int userId, KycItem item);
/// Whether the item is yet to be sent in, for the first time or after a rejection.
bool isKycOpen(const World& world, int userId, KycItem item);
bool isFullyVerified(const World& world, int userId);

/// Refuses an item that is sent in already, or whose turn has not come.
void requireKycTurn(const World& world, int userId, KycItem item);
void submitKyc(const World& world, int userId, KycItem item, const Document& document);
void approveKyc(const World& world, int userId, KycItem item);
void rejectKyc(const World& world, int userId, KycItem item, const QString& comment);

/// Approves whatever has been pending for the review time.
void reviewKyc(const World& world);

} // namespace sandbox
