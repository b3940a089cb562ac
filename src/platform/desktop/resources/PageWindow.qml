import Vornik.Desktop

// The page, shown by a process of its own.
PageWindow {}
