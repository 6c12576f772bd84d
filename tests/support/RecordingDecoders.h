#pragma once
// Recorders in place of every reply decoder, for as long as the object lives: each call is
// kept as the decoder's name and the payload, in call order, with the replying unit's address
// as the dispatcher had set it. The table in force before comes back at the end.

#include "core/Context.h"
#include "core/MainState.h"
#include "decode/decoders.h"

#include <QString>

#include <ostream>
#include <vector>

namespace vmc::test {

struct DecoderCall {
    QString decoder;
    QString payload;
    QString replyAddress = QString();  // F_strReply_Address_ID when the decoder ran
    bool operator==(const DecoderCall& o) const { return decoder == o.decoder && payload == o.payload; }
};

inline void PrintTo(const DecoderCall& c, std::ostream* os) {
    *os << c.decoder.toStdString() << "(\"" << c.payload.toStdString() << "\") from " << c.replyAddress.toStdString();
}

class RecordingDecoders {
public:
    RecordingDecoders() : saved_(Decoders()) {
        for (const DecoderEntry& e : DecoderEntries()) {
            const QString name = QLatin1String(e.name);
            Decoders().*e.entry = [this, name](Context& ctx, const QString& payload) {
                calls.push_back({name, payload, ctx.st ? ctx.st->F_strReply_Address_ID : QString()});
                if (onCall) onCall(ctx, calls.back());
            };
        }
    }
    ~RecordingDecoders() { Decoders() = saved_; }
    RecordingDecoders(const RecordingDecoders&) = delete;
    RecordingDecoders& operator=(const RecordingDecoders&) = delete;

    std::vector<DecoderCall> calls;
    // Runs after each call is kept, for what a test looks at while the decoder runs.
    std::function<void(Context&, const DecoderCall&)> onCall;

    // The calls of one decoder.
    std::vector<DecoderCall> of(const QString& decoder) const {
        std::vector<DecoderCall> out;
        for (const DecoderCall& c : calls)
            if (c.decoder == decoder) out.push_back(c);
        return out;
    }

private:
    DecoderTable saved_;
};

}  // namespace vmc::test
