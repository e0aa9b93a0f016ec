return Asset(require "Kit.emotions" "Heroine")
