-- Times are seconds since the epoch on the sandbox's clock, and money is whole paise.

CREATE TABLE settings (
    name  TEXT PRIMARY KEY,
    value
);

-- A mobile number or an e-mail address is stored only once it is verified.
CREATE TABLE users (
    id            INTEGER PRIMARY KEY AUTOINCREMENT,
    mobile        TEXT UNIQUE,
    email         TEXT UNIQUE COLLATE NOCASE,
    social_id     TEXT UNIQUE,
    password_hash TEXT NOT NULL DEFAULT '',
    reset_until   INTEGER NOT NULL DEFAULT 0,
    name          TEXT NOT NULL DEFAULT '',
    team_name     TEXT UNIQUE COLLATE NOCASE,
    dob           TEXT NOT NULL DEFAULT '',
    state         TEXT NOT NULL DEFAULT '',
    city          TEXT NOT NULL DEFAULT '',
    pincode       TEXT NOT NULL DEFAULT '',
    gender        INTEGER NOT NULL DEFAULT 0,
    photo_name    TEXT UNIQUE,
    photo         BLOB,
    refer_code    TEXT NOT NULL UNIQUE,
    is_bot        INTEGER NOT NULL DEFAULT 0,
    has_partner   INTEGER NOT NULL DEFAULT 0,
    break_start   INTEGER NOT NULL DEFAULT 0,
    break_end     INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE sessions (
    token_digest TEXT PRIMARY KEY,
    user_id      INTEGER NOT NULL REFERENCES users ON DELETE CASCADE
);

CREATE TABLE otps (
    user_id     INTEGER PRIMARY KEY REFERENCES users ON DELETE CASCADE,
    purpose     INTEGER NOT NULL,
    recipient   TEXT NOT NULL,
    code_digest TEXT NOT NULL,
    expires_at  INTEGER NOT NULL,
    tries_left  INTEGER NOT NULL
);

CREATE TABLE referrals (
    friend_id        INTEGER PRIMARY KEY REFERENCES users ON DELETE CASCADE,
    user_id          INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    keys_for_kyc     INTEGER NOT NULL DEFAULT 0,
    keys_for_deposit INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE deposit_limits (
    user_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    days    INTEGER NOT NULL,
    amount  INTEGER NOT NULL,
    PRIMARY KEY (user_id, days)
);

CREATE TABLE kyc (
    user_id      INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    item         INTEGER NOT NULL,
    status       INTEGER NOT NULL,
    number       TEXT NOT NULL DEFAULT '',
    bank_name    TEXT NOT NULL DEFAULT '',
    ifsc         TEXT NOT NULL DEFAULT '',
    comment      TEXT NOT NULL DEFAULT '',
    submitted_at INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (user_id, item)
);

-- The wallet itself: each balance is the sum of its column.
CREATE TABLE transactions (
    id          INTEGER PRIMARY KEY AUTOINCREMENT,
    user_id     INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    kind        INTEGER NOT NULL,
    description TEXT NOT NULL,
    deposit     INTEGER NOT NULL,
    winning     INTEGER NOT NULL,
    bonus       INTEGER NOT NULL,
    tax         INTEGER NOT NULL,
    created_at  INTEGER NOT NULL
);
CREATE INDEX transactions_of_user ON transactions (user_id);

CREATE TABLE orders (
    code    TEXT PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    amount  INTEGER NOT NULL,
    coupon  TEXT NOT NULL,
    outcome TEXT NOT NULL DEFAULT ''
);

CREATE TABLE coupon_uses (
    user_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    code    TEXT NOT NULL
);

-- The key ring itself: the keys held at a level are the sum of its quantities.
CREATE TABLE key_moves (
    id         INTEGER PRIMARY KEY AUTOINCREMENT,
    user_id    INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    kind       INTEGER NOT NULL,
    level      INTEGER NOT NULL,
    quantity   INTEGER NOT NULL,
    match_id   INTEGER NOT NULL,
    created_at INTEGER NOT NULL
);
CREATE INDEX key_moves_of_user ON key_moves (user_id, level);

-- Line-ups, scores and points are not stored: they follow from a match's id and the clock.
CREATE TABLE matches (
    id        INTEGER PRIMARY KEY,
    sport     INTEGER NOT NULL,
    home      INTEGER NOT NULL,
    away      INTEGER NOT NULL,
    starts_at INTEGER NOT NULL,
    ends_at   INTEGER NOT NULL
);
CREATE INDEX matches_by_start ON matches (sport, starts_at);

CREATE TABLE teams (
    id           INTEGER PRIMARY KEY AUTOINCREMENT,
    user_id      INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    match_id     INTEGER NOT NULL REFERENCES matches,
    number       INTEGER NOT NULL,
    players      TEXT NOT NULL,
    captain      INTEGER NOT NULL,
    vice_captain INTEGER NOT NULL
);
CREATE INDEX teams_of_user ON teams (user_id, match_id);

CREATE TABLE contests (
    id               INTEGER PRIMARY KEY AUTOINCREMENT,
    user_id          INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    match_id         INTEGER NOT NULL REFERENCES matches,
    level            INTEGER NOT NULL,
    team_id          INTEGER NOT NULL REFERENCES teams ON DELETE CASCADE,
    opponent_team_id INTEGER NOT NULL REFERENCES teams,
    result           INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX contests_of_user ON contests (user_id, match_id);

CREATE TABLE notifications (
    id         INTEGER PRIMARY KEY,
    user_id    INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    topic      INTEGER NOT NULL,
    title      TEXT NOT NULL,
    message    TEXT NOT NULL,
    is_read    INTEGER NOT NULL DEFAULT 0,
    created_at INTEGER NOT NULL
);

CREATE TABLE read_news (
    user_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    news_id INTEGER NOT NULL,
    PRIMARY KEY (user_id, news_id)
);

CREATE TABLE hidden_banners (
    user_id   INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    banner_id INTEGER NOT NULL,
    PRIMARY KEY (user_id, banner_id)
);

CREATE TABLE tickets (
    id              INTEGER PRIMARY KEY AUTOINCREMENT,
    user_id         INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    department      INTEGER NOT NULL,
    title           TEXT NOT NULL,
    description     TEXT NOT NULL,
    attachment_name TEXT UNIQUE,
    attachment      BLOB,
    status          TEXT NOT NULL DEFAULT 'open',
    created_at      INTEGER NOT NULL
);

CREATE TABLE ticket_messages (
    id         INTEGER PRIMARY KEY,
    ticket_id  INTEGER NOT NULL REFERENCES tickets ON DELETE CASCADE,
    from_user  INTEGER NOT NULL,
    message    TEXT NOT NULL,
    created_at INTEGER NOT NULL
);

-- Short-lived secrets of the outside services: OAuth codes and tokens, DigiLocker visits.
CREATE TABLE passes (
    secret_digest TEXT PRIMARY KEY,
    kind          TEXT NOT NULL,
    claims        TEXT NOT NULL,
    expires_at    INTEGER NOT NULL
);

CREATE TABLE links (
    id         TEXT PRIMARY KEY,
    parameters TEXT NOT NULL
);
