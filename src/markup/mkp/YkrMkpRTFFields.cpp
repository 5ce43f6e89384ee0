#include <Ykr/Mkp/RTFFields.h>

#include "markup/Bindings.h"
#include "runtime/Loader.h"

#include <memory>
#include <vector>

namespace Ykr::Mkp {

struct RTFFields::Private {
    ~Private() {
        fields.clear();                                // They give their texts back while the reader still exists.
        if (reader && Detail::IsSdkRunning(createdIn)) // A reader of an earlier run went with it.
            Call(YkrMkpRTFFieldDelete, reader);
    }

    YkrHandle reader = nullptr;
    Detail::SdkRun createdIn = Detail::CurrentSdkRun();
    std::vector<RTFField> fields;
};

RTFFields::RTFFields(const UTF8String& richText) : d(new Private) {
    std::unique_ptr<Private> whileReading(d);
    // Without a reader, every call below would be the SDK's release.
    const bool hasReader = Call(YkrMkpRTFFieldCreate, richText.c_str(), &d->reader) == YkrStatusSuccess && d->reader;
    const auto readNext = [this](YkrMkpRTFFieldData* data) { return Call(YkrMkpRTFFieldGet, d->reader, data); };
    while (hasReader) {
        RTFField field;
        if (ReceiveFetchedData(field, readNext) != YkrStatusSuccess)
            break;
        d->fields.push_back(std::move(field));
    }
    whileReading.release();
}

RTFFields::~RTFFields() { delete d; }

unsigned int RTFFields::GetNumberOfFields() const { return static_cast<unsigned int>(d->fields.size()); }

const RTFField& RTFFields::Get(unsigned int index) const { return d->fields.at(index); }

} // namespace Ykr::Mkp
