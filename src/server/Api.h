#pragma once

#include "server/Call.h"

#include <mutex>

namespace server {

/// The protocol without the transport: the fields of a request go in, and an envelope comes out.
class Api {
public:
    explicit Api(const Settings& settings);

    /// The envelope's text. Any thread; requests run one at a time. A failure is answered with an envelope that says
    /// so, and throws only when even that cannot be made, for want of memory: nothing of the request is kept then.
    std::string Answer(Call::Fields fields);

private:
    std::string Run(Call& call);

    const Settings& settings;
    Catalogues catalogues;
    Database db;
    std::mutex mutex;
};

} // namespace server
